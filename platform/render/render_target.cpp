#include "platform/render/render_target.h"

#include "platform/render/presentation.h"
#include "platform/render/render_log.h"
#include "platform/render/renderer.h"

namespace render {

namespace {

RenderTarget* g_table[kRenderTargetTable] = {};
RenderTarget* g_current = nullptr;

void drop_texture(RenderTarget& t) {
  if (t.surface) t.surface->Release();
  t.surface = nullptr;
  if (TextureEntry* e = texture_entry(t.texture_slot)) {
    if (e->texture) e->texture->Release();
    e->texture = nullptr;
  }
}

}  // namespace

RenderTarget::RenderTarget() : texture_slot(kNoTexture) {}

RenderTarget::~RenderTarget() {
  // Program exit: the device may be gone already; only the registration is given back then.
  if (renderer().device) release();
  else if (table_position >= 0 && g_table[table_position] == this) g_table[table_position] = nullptr;
  if (g_current == this) g_current = nullptr;
  for (RenderTarget* t : g_table)
    if (t && t->previous == this) t->previous = nullptr;
}

bool RenderTarget::has_texture() const {
  const TextureEntry* e = texture_entry(texture_slot);
  return e && e->texture;
}

void RenderTarget::init(int w, int h) {
  width = w;
  height = h;
  int tw = w, th = h;
  if (w <= 0) {
    log_text("FBO init: width is 0\n");
    tw = 1;
  }
  if (h <= 0) {
    log_text("FBO init: height is 0\n");
    th = 1;
  }
  if (table_position < 0) {
    for (int i = 0; i < kRenderTargetTable; ++i) {
      if (!g_table[i]) {
        g_table[i] = this;
        table_position = i;
        break;
      }
    }
  }
  // A registered target keeps its slot: a device reset re-creates it in place.
  if (texture_slot == kNoTexture) texture_slot = alloc_texture_slot();
  if (texture_slot == kNoTexture) return;
  drop_texture(*this);
  TextureEntry* e = texture_entry(texture_slot);
  d3d9::Device* d = renderer().device;
  if (!d || d3d_failed(d->CreateTexture(uint32_t(tw), uint32_t(th), 1, D3DUSAGE_RENDERTARGET,
                                        D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &e->texture))) {
    e->texture = nullptr;
    return;
  }
  e->filter = D3DTEXF_POINT;
  e->address = D3DTADDRESS_CLAMP;
  e->texture->GetSurfaceLevel(0, &surface);
}

void RenderTarget::release() {
  // The registration goes even when no slot was found, so the table never keeps a target that
  // has given everything up (or no longer exists).
  if (table_position >= 0 && g_table[table_position] == this) g_table[table_position] = nullptr;
  table_position = -1;
  if (texture_slot == kNoTexture) return;
  if (surface) surface->Release();
  surface = nullptr;
  free_texture(texture_slot);
  table_position = -1;
  texture_slot = kNoTexture;
}

void RenderTarget::push() {
  previous = g_current;
  g_current = this;
  // With no texture there is nothing to bind: drawing goes on into the target below.
  if (surface) renderer().device->SetRenderTarget(0, surface);
}

RenderTarget* RenderTarget::pop() {
  // Nothing is bound above the back buffer: there is nothing to pop.
  RenderTarget* top = g_current;
  if (!top) return nullptr;
  RenderTarget* p = top->previous;
  d3d9::Surface* below = p && p->surface ? p->surface : renderer().back_buffer;
  if (below) renderer().device->SetRenderTarget(0, below);
  g_current = p;
  top->previous = nullptr;
  return p;
}

void RenderTarget::fit_canvas(float scale) {
  const DisplayLayout& layout = get_display_layout();
  int w = int(float(layout.canvas_width) * scale);
  int h = int(float(layout.canvas_height) * scale);
  if (!has_texture() || w != width || h != height) {
    release();
    init(w, h);
  }
}

RenderTarget* current_render_target() { return g_current; }

RenderTarget* registered_render_target(int position) {
  return position >= 0 && position < kRenderTargetTable ? g_table[position] : nullptr;
}

void release_registered_render_targets() {
  for (RenderTarget* t : g_table)
    if (t && t->surface) drop_texture(*t);
}

void recreate_registered_render_targets() {
  for (RenderTarget* t : g_table)
    if (t) t->init(t->width, t->height);
}

void reset_render_target_stack() {
  for (RenderTarget*& t : g_table) {
    if (t) t->previous = nullptr;
  }
  g_current = nullptr;
}

}  // namespace render
