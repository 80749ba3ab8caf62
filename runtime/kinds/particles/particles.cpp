#include "runtime/kinds/particles/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/render/effects.h"
#include "platform/render/renderer.h"
#include "runtime/draw/draw_pass.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"

namespace {
// A uniform value in [base - r / 2, base + r / 2) from the shared random state.
float spread(float base, float r) {
    float rnd = static_cast<float>(random_draw());
    return base + rnd * r - r / 2.0f;
}
}  // namespace

Particles::Particles(int32_t x0, int32_t y0, int32_t type) : FrameObject(x0, y0, type) {
    collision.owner = this;
    collision.collision_flags = collision_flag_not_sprite;
    collision.collision_kind = collision_kind_other;
    collision.left = collision.right = static_cast<float>(x0);
    collision.top = collision.bottom = static_cast<float>(y0);
    FrameObject::collision = &collision;
    own_time_scale = -1.0f;
}

Particles::~Particles() { collision.remove_from_grid(); }

float Particles::get_dt() { return get_scaled_dt(); }

void Particles::release() {
    this->~Particles();
    particles_pool().give_back(this);
}

void Particles::pad_size() {
    width += 100.0f + x_randomiser;
    height += 100.0f + y_randomiser;
}

Particle& Particles::create_particle() {
    Particle* p = nullptr;
    if (particles.size() < static_cast<size_t>(max_particles)) {
        if (particles.size() == particles.capacity()) {
            particles.reserve(std::min<size_t>(max_particles, particles.size() * 8 / 5));
        }
        particles.emplace_back();
        p = &particles.back();
    } else {
        // The cap never refuses a particle: a dead record, else the oldest one, is reused.
        for (Particle& q : particles) {
            if (!q.alive) {
                p = &q;
                break;
            }
        }
        if (p == nullptr) {
            p = &particles.front();
            for (Particle& q : particles) {
                if (q.age > p->age) p = &q;
            }
        }
    }
    p->x = spread(static_cast<float>(x), x_randomiser);
    p->y = spread(static_cast<float>(y), y_randomiser);
    p->speed = spread(initial_speed, speed_randomiser);
    p->angle = spread(emit_angle, spray_cone);
    p->size = spread(initial_size, size_randomiser);
    p->grow_rate = spread(grow_rate, grow_randomiser);
    p->opacity = initial_opacity;
    p->falling_speed = 0.0f;
    p->age = 0.0f;
    p->alive = 1;
    return *p;
}

void Particles::update() {
    float dt = get_dt();
    // More than the cap in one tick would only replace particles made in the same tick, so a
    // huge rate creates at most the cap.
    if (burst) {
        if (!burst_done) {
            burst_done = 1;
            for (int32_t made = 0; static_cast<float>(made) < rate && made < max_particles; ++made) {
                create_particle();
            }
        }
    } else if (spraying) {
        float a = dt * rate + spawn_accumulator;
        float n = std::floor(a);
        spawn_accumulator = a - n;
        int32_t count = n > 0.0f ? static_cast<int32_t>(std::min(n, static_cast<float>(max_particles))) : 0;
        for (int32_t i = 0; i < count; ++i) create_particle();
    }

    bool any_alive = false;
    float left = 0, top = 0, right = 0, bottom = 0;
    for (Particle& p : particles) {
        if (!p.alive) continue;
        float sine = 0.0f, cosine = 1.0f;
        sprite_angle_sin_cos(p.angle, sine, cosine);
        p.x += static_cast<float>(cosine * p.speed * dt);
        p.y += static_cast<float>(sine * p.speed * dt);
        p.y += static_cast<float>(p.falling_speed * dt);
        p.speed += acceleration * dt;
        p.size += p.grow_rate * dt;
        p.falling_speed += gravity * dt;
        p.age += dt;
        if (p.size < 1.0f) {
            p.alive = 0;
            continue;
        }
        p.angle = spread(p.angle, angle_randomiser * dt);
        p.speed = spread(p.speed, speed_wander * dt);
        p.opacity = std::clamp(spread(p.opacity, opacity_wander * dt), 0.0f, 1.0f);
        if ((destroy_mode == 0 || destroy_mode == 1) && p.age >= timeout) {
            p.alive = 0;
            continue;
        }
        if (destroy_mode == 2 && p.speed <= 0.0f) {
            p.alive = 0;
            continue;
        }
        float half = p.size / 2.0f;
        float l = static_cast<float>(p.x - half), r = static_cast<float>(p.x + half);
        float t = static_cast<float>(p.y - half), b = static_cast<float>(p.y + half);
        if (!any_alive) {
            left = l, right = r, top = t, bottom = b;
            any_alive = true;
        } else {
            left = std::min(left, l), right = std::max(right, r);
            top = std::min(top, t), bottom = std::max(bottom, b);
        }
    }
    if (any_alive) {
        collision.left = left;
        collision.top = top;
        collision.right = right;
        collision.bottom = bottom;
        collision.refresh_grid();
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return !p.alive; }),
                    particles.end());
    if (burst && !any_alive) destroy();
}

void Particles::draw() {
    uint32_t texture = ensure_texture(image);
    if (texture == render::kNoTexture || image->width <= 0 || image->height <= 0) return;
    const float w = image->width, h = image->height;
    const float rw = image->rect_width, rh = image->rect_height;
    const float gx = static_cast<float>(image->rect_x) - w * 0.5f;
    const float gy = static_cast<float>(image->rect_y) - h * 0.5f;
    const Layer* l = layer != nullptr ? layer : &null_layer;
    const uint32_t rgb = pack_unit_colour(red, green, blue, 0.0f);
    render::RendererState& rs = render::renderer();
    bool effect_set = false;
    for (const Particle& p : particles) {
        if (!p.alive) continue;
        float alpha = opacity * 100.0f * p.opacity;
        if (alpha <= 0.0f) continue;
        if (destroy_mode == 0) alpha *= 1.0f - p.age / timeout;
        alpha = std::clamp(alpha / 100.0f, 0.0f, 1.0f);
        uint32_t colour = rgb | (static_cast<uint32_t>(alpha * 255.0f) << 24);
        float sx = p.size / w, sy = p.size / h;
        float px = static_cast<float>(p.x), py = static_cast<float>(p.y);
        float left = px + sx * gx, top = py + sy * gy;
        float right = px + sx * (rw + gx), bottom = py + sy * (rh + gy);
        if (!(right > l->view_left && bottom > l->view_top && left < l->view_right && top < l->view_bottom)) {
            continue;
        }
        if (!effect_set) {
            effect_set = true;
            rs.current_effect = effect_bits;
            rs.effect_width = rw;
            rs.effect_height = rh;
            if (effect_bits != 0) {
                EffectParamsView params(effect_params);
                render::apply_effect(effect_bits, &params, rw, rh);
            }
        }
        render::set_quad_rect(left, top, right, bottom);
        static constexpr float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
        set_quad_corner_uvs(uv);
        set_quad_corner_colours(colour, colour, colour, colour);
        render::draw_vertices(texture);
    }
    rs.current_effect = 0;
}

Pool<Particles>& particles_pool() {
    static Pool<Particles> pool;
    return pool;
}

Particles& null_particles() {
    // Built once and kept for the whole run, so it outlives every static that reads it.
    static Particles* instance = [] {
        auto* o = new Particles(0, 0, -1);
        o->make_null();
        return o;
    }();
    return *instance;
}
