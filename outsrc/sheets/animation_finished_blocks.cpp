// The reactions to a finished animation that only move an instance on: one block per (sheet,
// object type, animation), run by the start-of-tick dispatcher for each sprite whose animation
// ended this tick, with the sprite's in-callback bit set (an animation set here is shown from its
// next animation step). Each tests its row's conditions, then the ended animation's name (case
// ignored), then acts on the sprite.
#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

namespace {

double value(const FrameObject& o, int k) {
    return o.values != nullptr ? o.values->numbers[k] : 0.0;
}
void set_value(FrameObject& o, int k, double v) {
    if (o.values != nullptr) o.values->numbers[k] = v;
}
bool text_value_is(const FrameObject& o, int k, const RuntimeString& text) {
    return o.values != nullptr && string_equals(o.values->texts[k], text);
}
bool layout_is(Frames& f, const RuntimeString& name) {
    return f.current_frame != nullptr && string_equals(f.current_frame->name, name);
}
// The first instance of the type's current selection (its null instance when none).
FrameObject& first_instance(int32_t type_id) { return *instance_lists[type_id].first_selected; }
void set_bullet_speed(FrameObject& o, float speed) {
    if (auto* bullet = dynamic_cast<BulletBehaviour*>(o.behaviours[0])) bullet->set_speed(speed);
}
// Mirrored unless the player stands to its right.
void face_player(SpriteObject& t) {
    const FrameObject& p = first_instance(type_QuimboPlayer);
    if (p.x > t.x) t.set_mirrored(false);
    if (t.x >= p.x) t.set_mirrored(true);
}
// The final fight runs (value 0 is 1) and Naro still has health (value 6).
bool naro_fight(const FrameObject& naro) { return value(naro, 0) == 1 && value(naro, 6) > 0; }
void show_every(Frames& f, int32_t type_id) {
    Pick all(f, type_id);
    all.each([](FrameObject& o) { o.flags |= 1u; });
}
void move_every_to_origin(Frames& f, int32_t type_id) {
    Pick all(f, type_id);
    all.each([](FrameObject& o) { o.set_position(0, 0); });
}
void set_value_of_every(Frames& f, int32_t type_id, int k, double v) {
    Pick all(f, type_id);
    all.each([&](FrameObject& o) { set_value(o, k, v); });
}

}  // namespace

// ---- Shared by several rows -----------------------------------------------------------------

// One-shot effects: gone once their animation has played.
void anim_finished_destroy(Frames& f, SpriteObject& t) {
    if (t.finished_animation == nullptr || t.finished_animation[0] == '\0') return;
    destroy_action(f, t);
}
// The same, but an effect whose animation ends while the game is frozen stays.
void anim_finished_destroy_unless_paused(Frames& f, SpriteObject& t) {
    if (!game_running()) return;
    anim_finished_destroy(f, t);
}

// ---- One block per row ----------------------------------------------------------------------

// Bullet: "Shot" ended.
void anim_finished_Global_Bullet_3(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Shot)) return;
    t.set_animation(text_ShotPop, 1);
    set_bullet_speed(t, 10.0f);
}
// Bullet: "BulletPop" ended.
void anim_finished_Global_Bullet_4(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_BulletPop)) return;
    destroy_action(f, t);
}
// Bullet: "ShotPop" ended.
void anim_finished_Global_Bullet_5(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_ShotPop)) return;
    destroy_action(f, t);
}
// Bullet: "GhostBulletPop" ended.
void anim_finished_Global_Bullet_6(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_GhostBulletPop)) return;
    destroy_action(f, t);
}
// Bullet: "SoupPop" ended.
void anim_finished_Global_Bullet_7(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_SoupPop)) return;
    destroy_action(f, t);
}
// BossBullet: "Bullet" ended.
void anim_finished_Global_BossBullet_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Bullet)) return;
    t.set_animation(text_Pop, 1);
    set_bullet_speed(t, 0.0f);
}
// BossBullet: "BigBullet" ended.
void anim_finished_Global_BossBullet_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_BigBullet)) return;
    t.set_animation(text_BigPop, 1);
    set_bullet_speed(t, 0.0f);
}
// BossBullet: "GhostBullet" ended.
void anim_finished_Global_BossBullet_3(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_GhostBullet)) return;
    t.set_animation(text_GhostPop, 1);
    set_bullet_speed(t, 0.0f);
}
// BossBullet: "Shot" ended.
void anim_finished_Global_BossBullet_4(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Shot)) return;
    t.set_animation(text_Pop, 1);
    set_bullet_speed(t, 10.0f);
    t.set_angle(static_cast<float>(90 * random_choose(4)));
}
// BossBullet: "Pop" ended.
void anim_finished_Global_BossBullet_5(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Pop)) return;
    destroy_action(f, t);
}
// BossBullet: "BigPop" ended.
void anim_finished_Global_BossBullet_6(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_BigPop)) return;
    destroy_action(f, t);
}
// BossBullet: "BigPop2" ended.
void anim_finished_Global_BossBullet_7(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_BigPop2)) return;
    destroy_action(f, t);
}
// BossBullet: "BigPop3" ended.
void anim_finished_Global_BossBullet_8(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_BigPop3)) return;
    destroy_action(f, t);
}
// BossBullet: "GhostPop" ended.
void anim_finished_Global_BossBullet_9(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_GhostPop)) return;
    destroy_action(f, t);
}
// Beetle: "0Unflip" ended; `BeetlesActive`.
void anim_finished_Global_Beetle_8(Frames& f, SpriteObject& t) {
    if (!(frame_state(f).beetles_present != 0 &&
          t.animation_finished(text_0Unflip))) return;
    set_value(t, 1, 0);
}
// Narling: "Dive" ended; `NarlingsActive`.
void anim_finished_Global_Narling_5(Frames& f, SpriteObject& t) {
    if (!(frame_state(f).narling_group_active != 0 &&
          t.animation_finished(text_Dive))) return;
    t.set_animation(text_Idle, 1);
}
// NarlingSpawner: "Shake1" ended; `NarlingsActive`.
void anim_finished_Global_NarlingSpawner_1(Frames& f, SpriteObject& t) {
    if (!(frame_state(f).narling_group_active != 0 &&
          t.animation_finished(text_Shake1))) return;
    t.set_animation(text_Default, 1);
}
// NarlingSpawner: "Shake2" ended; `NarlingsActive`.
void anim_finished_Global_NarlingSpawner_2(Frames& f, SpriteObject& t) {
    if (!(frame_state(f).narling_group_active != 0 &&
          t.animation_finished(text_Shake2))) return;
    t.set_animation(text_Default, 1);
}
// Narcrow: "DefaultB" ended.
void anim_finished_Global_Narcrow_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_DefaultB)) return;
    t.set_animation(text_Default, 1);
}
// Narcrow: "Default2B" ended.
void anim_finished_Global_Narcrow_4(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Default2B)) return;
    t.set_animation(text_Default2, 1);
}
// Narcrow: "Default2c" ended.
void anim_finished_Global_Narcrow_5(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Default2c)) return;
    t.set_animation(text_Default2, 1);
}
// PanicNarling: "Fire" ended; not playing "Panic".
void anim_finished_Global_PanicNarling_1(Frames& f, SpriteObject& t) {
    if (!(!t.is_animation_playing(text_Panic) &&
          t.animation_finished(text_Fire))) return;
    t.set_animation(text_Idle, 1);
}
// PipeEnemy: "Fire" ended.
void anim_finished_Global_PipeEnemy_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Fire)) return;
    t.set_animation(text_Idle, 1);
}
// Lookout: "Look" ended.
void anim_finished_Global_Lookout_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Look)) return;
    t.set_animation(text_Idle, 1);
}
// Pyro: "Land" ended; not playing "Panic".
void anim_finished_Global_Pyro_1(Frames& f, SpriteObject& t) {
    if (!(!t.is_animation_playing(text_Panic) &&
          t.animation_finished(text_Land))) return;
    t.set_animation(text_Idle, 1);
}
// NarCook: "Attack" ended.
void anim_finished_Global_NarCook_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Attack)) return;
    t.set_animation(text_Idle, 0);
}
// NarCook: "Throw" ended.
void anim_finished_Global_NarCook_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Throw)) return;
    t.set_animation(text_Idle, 0);
}
// NarCook: "Laugh" ended.
void anim_finished_Global_NarCook_4(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Laugh)) return;
    t.set_animation(text_Idle, 0);
}
// KnifeCook: "Attack" ended.
void anim_finished_Global_KnifeCook_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Attack)) return;
    t.set_animation(text_Idle, 0);
    face_player(t);
}
// KnifeCook: "Laugh" ended.
void anim_finished_Global_KnifeCook_3(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Laugh)) return;
    t.set_animation(text_Idle, 0);
    face_player(t);
}
// PalaceCook: "Attack" ended; layout name is not "4-Boss".
void anim_finished_Global_PalaceCook_3(Frames& f, SpriteObject& t) {
    if (!(!layout_is(f, text_4_Boss) &&
          t.animation_finished(text_Attack))) return;
    t.set_animation(text_Idle, 0);
    face_player(t);
}
// PalaceCook: "Laugh" ended; layout name is not "4-Boss".
void anim_finished_Global_PalaceCook_4(Frames& f, SpriteObject& t) {
    if (!(!layout_is(f, text_4_Boss) &&
          t.animation_finished(text_Laugh))) return;
    t.set_animation(text_Idle, 0);
    face_player(t);
}
// CopterSoldier: "DropIdle" ended; value 0 = 1.
void anim_finished_Global_CopterSoldier_4(Frames& f, SpriteObject& t) {
    if (!(value(t, 0) == 1 &&
          t.animation_finished(text_DropIdle))) return;
    t.set_animation(text_DropIdle, 1);
}
// CopterSoldier: "ShieldIdle" ended; value 0 = 3.
void anim_finished_Global_CopterSoldier_5(Frames& f, SpriteObject& t) {
    if (!(value(t, 0) == 3 &&
          t.animation_finished(text_ShieldIdle))) return;
    t.set_animation(text_ShieldIdle, 1);
}
// Mortar: "Unmask" ended.
void anim_finished_Global_Mortar_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Unmask)) return;
    t.set_animation(text_Idle1, 1);
    set_value(t, 0, 2);
}
// DrillRocket: "Startup" ended.
void anim_finished_Global_DrillRocket_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Startup)) return;
    t.set_animation(text_DrillSm, 1);
}
// Fish: "Spin" ended.
void anim_finished_Global_Fish_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Spin)) return;
    t.set_animation(text_Swim, 1);
}
// Fish: "Turn" ended.
void anim_finished_Global_Fish_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Turn)) return;
    t.set_animation(text_Swim, 1);
}
// EmergingHazard: "Emerge" ended.
void anim_finished_Global_EmergingHazard_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Emerge)) return;
    t.set_animation(text_Idle, 1);
}
// NarMobileBody: "Turn" ended; value 1 = 0.
void anim_finished_Global_NarMobileBody_1(Frames& f, SpriteObject& t) {
    if (!(value(t, 1) == 0 &&
          t.animation_finished(text_Turn))) return;
    t.set_animation(text_Drive, 1);
}
// NarMobileBody: "SocketTurn" ended; value 1 = 1.
void anim_finished_Global_NarMobileBody_2(Frames& f, SpriteObject& t) {
    if (!(value(t, 1) == 1 &&
          t.animation_finished(text_SocketTurn))) return;
    t.set_animation(text_SocketDrive, 1);
}
// BreakableHouse: "Break1" ended.
void anim_finished_Global_BreakableHouse_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Break1)) return;
    destroy_action(f, t);
}
// BreakableHouse: "Break3" ended.
void anim_finished_Global_BreakableHouse_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Break3)) return;
    destroy_action(f, t);
}
// BracketPlatform: "DefaultDrip" ended.
void anim_finished_Global_BracketPlatform_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_DefaultDrip)) return;
    t.set_animation(text_Default, 1);
}
// CollapsingBlock: "Collapse1" ended.
void anim_finished_Global_CollapsingBlock_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Collapse1)) return;
    destroy_action(f, t);
}
// CollapsingBlock: "Collapse2" ended.
void anim_finished_Global_CollapsingBlock_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Collapse2)) return;
    destroy_action(f, t);
}
// WanderingCritter: "Turn" ended.
void anim_finished_Global_WanderingCritter_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Turn)) return;
    t.set_animation(text_Default, 1);
}
// NpcCharacter: "MMWave" ended.
void anim_finished_Global_NpcCharacter_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_MMWave)) return;
    t.set_animation(text_MuscleMole, 1);
}
// NpcCharacter: "MMGesture" ended.
void anim_finished_Global_NpcCharacter_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_MMGesture)) return;
    t.set_animation(text_MuscleMole, 1);
}
// NpcCharacter: "MMUgh" ended.
void anim_finished_Global_NpcCharacter_3(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_MMUgh)) return;
    t.set_animation(text_MuscleMole, 1);
}
// NpcCharacter: "ParsnipFall" ended.
void anim_finished_1_1ES_NpcCharacter_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_ParsnipFall)) return;
    t.set_animation(text_Sit, 1);
}
// BossGun: "Ghostfire" ended.
void anim_finished_1_BossES_BossGun_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Ghostfire)) return;
    t.set_animation(text_Idle, 1);
}
// BossGun: "GhostRapidFire" ended.
void anim_finished_1_BossES_BossGun_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_GhostRapidFire)) return;
    t.set_animation(text_Idle, 1);
}
// Rider: "Rage" ended.
void anim_finished_1_BossES_Rider_11(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Rage)) return;
    t.set_animation(text_Ride2, 1);
}
// Townsfolk: "BarkeeperIdle" ended.
void anim_finished_ShopES_Townsfolk_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_BarkeeperIdle)) return;
    t.set_animation(random_choose(2) == 1 ? text_BarKeeperRag : text_BarkeeperIdle, 1);
}
// Townsfolk: "BarkeeperRag" ended.
void anim_finished_ShopES_Townsfolk_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_BarkeeperRag)) return;
    t.set_animation(text_BarkeeperIdle, 1);
}
// Volcano: "Erupt" ended.
void anim_finished_2_AES_Volcano_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Erupt)) return;
    t.set_animation(text_Default, 1);
}
// WormHead: "Fire" ended.
void anim_finished_2_BossES_WormHead_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Fire)) return;
    t.set_animation(text_FireEnd, 1);
    set_value(t, 4, 1);
}
// QuimboPlayer: "Shock1" ended.
void anim_finished_2_BossES_QuimboPlayer_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Shock1)) return;
    t.set_animation(text_IdleUp, 1);
    show_every(f, type_QuimboDrill);
}
// QuimboPlayer: "Intro0" ended.
void anim_finished_2_BossES_QuimboPlayer_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Intro0)) return;
    t.set_animation(text_Intro1, 1);
}
// WavingWalker: "WalkWaveSM" ended; value 0 = 1.
void anim_finished_3_4ES_WavingWalker_1(Frames& f, SpriteObject& t) {
    if (!(value(t, 0) == 1 &&
          t.animation_finished(text_WalkWaveSM))) return;
    t.set_animation(text_Default, 1);
    set_value(t, 1, 2);
}
// CyclopsEye: "Open" ended.
void anim_finished_3_4ES_CyclopsEye_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Open)) return;
    t.set_animation(text_Idle, 1);
}
// CyclopsFace: "OtoSmile" ended.
void anim_finished_3_4ES_CyclopsFace_4(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_OtoSmile)) return;
    t.set_animation(text_SmileToGrin, 1);
}
// NpcCharacter: "Stand2" ended.
void anim_finished_3_AES_NpcCharacter_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Stand2)) return;
    t.set_animation(text_Wave2, 1);
}
// NpcCharacter: "Wave2" ended.
void anim_finished_3_AES_NpcCharacter_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Wave2)) return;
    t.set_animation(text_Idle2, 1);
}
// NpcCharacter: "Idle2" ended.
void anim_finished_3_AES_NpcCharacter_3(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Idle2)) return;
    t.set_animation(text_Idle2, 1);
}
// NpcCharacter: "Turn2" ended.
void anim_finished_3_AES_NpcCharacter_4(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Turn2)) return;
    t.set_animation(text_Idle2, 1);
}
// Mint: "SwordTurn" ended; value 2 = 0; the player's x > 670.
void anim_finished_3_BossES_Mint_1(Frames& f, SpriteObject& t) {
    if (!(value(t, 2) == 0 &&
          first_instance(type_QuimboPlayer).x > 670 &&
          t.animation_finished(text_SwordTurn))) return;
    t.set_mirrored(false);
    t.set_animation(text_SwordRun, 1);
    set_value(t, 2, 0.1);
}
// Mint: "SwordCrouchLook" ended; value 2 = 0.5.
void anim_finished_3_BossES_Mint_2(Frames& f, SpriteObject& t) {
    if (!(value(t, 2) == 0.5 &&
          t.animation_finished(text_SwordCrouchLook))) return;
    t.set_animation(text_SwordCrouch, 1);
}
// QuimboPlayer: "Shock2" ended.
void anim_finished_3_BossES_QuimboPlayer_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Shock2)) return;
    t.set_animation(text_ThumbsDown, 1);
}
// QuimboPlayer: "ThumbsDown" ended.
void anim_finished_3_BossES_QuimboPlayer_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_ThumbsDown)) return;
    t.set_animation(text_Intro1, 1);
}
// Mint: "Turn" ended; value 2 = 0.91; own x >= 462.
void anim_finished_3_BossES_Mint_3(Frames& f, SpriteObject& t) {
    if (!(value(t, 2) == 0.91 &&
          t.x >= 462 &&
          t.animation_finished(text_Turn))) return;
    t.set_animation(text_Idle, 1);
    set_value(t, 2, 0.911);
}
// Mint: "SwordCrouchLook" ended; 0.6 <= value 2 < 0.8.
void anim_finished_3_BossES_Mint_5(Frames& f, SpriteObject& t) {
    if (!(value(t, 2) >= 0.6 && value(t, 2) < 0.8 &&
          t.animation_finished(text_SwordCrouchLook))) return;
    t.set_animation(text_SwordCrouch, 1);
}
// Mint: "SwordCrouchThrow" ended; 0.6 <= value 2 < 0.8.
void anim_finished_3_BossES_Mint_6(Frames& f, SpriteObject& t) {
    if (!(value(t, 2) >= 0.6 && value(t, 2) < 0.8 &&
          t.animation_finished(text_SwordCrouchThrow))) return;
    t.set_animation(text_SwordCrouch, 1);
}
// Mint: "Land" ended; 1 <= value 2 < 666; scroll y < 420; value 2 is 1, 4 or 4.1.
void anim_finished_3_BossES_Mint_11(Frames& f, SpriteObject& t) {
    if (!(value(t, 2) >= 1 && value(t, 2) < 666 &&
          f.scroll_y < 420 &&
          (value(t, 2) == 1 || value(t, 2) == 4 || value(t, 2) == 4.1) &&
          t.animation_finished(text_Land))) return;
    t.set_animation(text_Idle, 1);
}
// Mint: "Hit" ended; 1 <= value 2 < 666; scroll y < 420; value 2 is 1, 4 or 4.1.
void anim_finished_3_BossES_Mint_12(Frames& f, SpriteObject& t) {
    if (!(value(t, 2) >= 1 && value(t, 2) < 666 &&
          f.scroll_y < 420 &&
          (value(t, 2) == 1 || value(t, 2) == 4 || value(t, 2) == 4.1) &&
          t.animation_finished(text_Hit))) return;
    t.set_animation(text_Idle, 1);
}
// Mint: "Clash3" ended; value 2 = 667.
void anim_finished_3_BossES_Mint_14(Frames& f, SpriteObject& t) {
    if (!(value(t, 2) == 667 &&
          t.animation_finished(text_Clash3))) return;
    t.set_animation(text_Defeat, 1);
    if (!t.is_flipped()) t.set_angle(0.0f);
    if (t.is_flipped()) t.set_angle(180.0f);
}
// Mint: "Defeat" ended; value 2 = 667.
void anim_finished_3_BossES_Mint_15(Frames& f, SpriteObject& t) {
    if (!(value(t, 2) == 667 &&
          t.animation_finished(text_Defeat))) return;
    t.set_animation(text_Escape, 1);
}
// Naro: "Float" ended; value 0 = 0.1; playing "Float".
void anim_finished_4_BossES_Naro_3(Frames& f, SpriteObject& t) {
    if (!(value(t, 0) == 0.1 &&
          t.is_animation_playing(text_Float) &&
          t.animation_finished(text_Float))) return;
    t.set_animation(text_Float, 1);
}
// Naro: "Punch" ended; Naro fight; step 1; value 6 > 10.
void anim_finished_4_BossES_Naro_6(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 1 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_Punch))) return;
    set_value(t, 4, 2);
}
// Naro: "Turn" ended; Naro fight; step 1.5.
void anim_finished_4_BossES_Naro_8(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 1.5 &&
          t.animation_finished(text_Turn))) return;
    t.set_animation(text_Idle, 1);
    call_naro_punch(f);
}
// Naro: "Punch" ended; Naro fight; step 1.5.
void anim_finished_4_BossES_Naro_9(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 1.5 &&
          t.animation_finished(text_Punch))) return;
    set_value(t, 4, 2);
}
// Naro: "MeteorDrop" ended; Naro fight; step 2; value 6 > 10.
void anim_finished_4_BossES_Naro_10(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 2 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_MeteorDrop))) return;
    set_value(t, 4, 3);
}
// Naro: "MeteorDrop" ended; Naro fight; step 2; value 6 <= 10.
void anim_finished_4_BossES_Naro_11(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 2 &&
          value(t, 6) <= 10 &&
          t.animation_finished(text_MeteorDrop))) return;
    set_value(t, 4, 3);
}
// Naro: "IdleToFloat" ended; Naro fight; step 3; value 6 > 10.
void anim_finished_4_BossES_Naro_12(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 3 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_IdleToFloat))) return;
    t.set_animation(text_Barrage, 1);
}
// Naro: "Barrage" ended; Naro fight; step 3; value 6 > 10.
void anim_finished_4_BossES_Naro_13(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 3 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_Barrage))) return;
    t.set_animation(text_Float, 1);
    set_value(t, 4, 4);
}
// Naro: "IdleToFloat" ended; Naro fight; step 3; value 6 <= 10.
void anim_finished_4_BossES_Naro_14(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 3 &&
          value(t, 6) <= 10 &&
          t.animation_finished(text_IdleToFloat))) return;
    t.set_animation(text_Barrage, 1);
}
// Naro: "Float" ended; Naro fight; step 4; value 6 > 10.
void anim_finished_4_BossES_Naro_16(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 4 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_Float))) return;
    t.set_animation(text_FloatToIdle, 1);
}
// Naro: "FloatToIdle" ended; Naro fight; step 4; value 6 > 10.
void anim_finished_4_BossES_Naro_17(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 4 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_FloatToIdle))) return;
    t.set_animation(text_Idle, 1);
    set_value(t, 4, 5);
}
// Naro: "Float" ended; Naro fight; step 4; value 6 <= 10.
void anim_finished_4_BossES_Naro_18(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 4 &&
          value(t, 6) <= 10 &&
          t.animation_finished(text_Float))) return;
    t.set_animation(text_FloatToIdle, 1);
}
// Naro: "FloatToIdle" ended; Naro fight; step 4; value 6 <= 10.
void anim_finished_4_BossES_Naro_19(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 4 &&
          value(t, 6) <= 10 &&
          t.animation_finished(text_FloatToIdle))) return;
    t.set_animation(text_Idle, 1);
    set_value(t, 4, 5);
}
// Naro: "GrabToStand" ended; Naro fight; step 5; value 6 > 10.
void anim_finished_4_BossES_Naro_20(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 5 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_GrabToStand))) return;
    set_value(t, 4, 6);
}
// Naro: "GrabToThrow" ended; Naro fight; step 5; value 6 > 10.
void anim_finished_4_BossES_Naro_21(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 5 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_GrabToThrow))) return;
    set_value(t, 4, 6);
}
// Naro: "GrabToStand" ended; Naro fight; step 5; value 6 <= 10.
void anim_finished_4_BossES_Naro_22(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 5 &&
          value(t, 6) <= 10 &&
          t.animation_finished(text_GrabToStand))) return;
    set_value(t, 4, 5.5);
}
// Naro: "GrabToThrow" ended; Naro fight; step 5; value 6 <= 10.
void anim_finished_4_BossES_Naro_23(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 5 &&
          value(t, 6) <= 10 &&
          t.animation_finished(text_GrabToThrow))) return;
    set_value(t, 4, 5.5);
}
// Naro: "MeteorDrop" ended; Naro fight; step 6; value 6 > 10.
void anim_finished_4_BossES_Naro_25(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 6 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_MeteorDrop))) return;
    set_value(t, 4, 7);
}
// Naro: "Punch" ended; Naro fight; step 7.
void anim_finished_4_BossES_Naro_27(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 7 &&
          t.animation_finished(text_Punch))) return;
    set_value(t, 4, 8);
}
// Naro: "GrabToStand" ended; Naro fight; step 8.
void anim_finished_4_BossES_Naro_28(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 8 &&
          t.animation_finished(text_GrabToStand))) return;
    set_value(t, 4, 9);
}
// Naro: "GrabToThrow" ended; Naro fight; step 8.
void anim_finished_4_BossES_Naro_29(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 8 &&
          t.animation_finished(text_GrabToThrow))) return;
    set_value(t, 4, 9);
}
// Naro: "Turn" ended; Naro fight; step 9.
void anim_finished_4_BossES_Naro_30(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 9 &&
          t.animation_finished(text_Turn))) return;
    t.set_animation(text_Idle, 1);
    call_naro_punch(f);
}
// Naro: "Punch" ended; Naro fight; step 9.
void anim_finished_4_BossES_Naro_31(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 9 &&
          t.animation_finished(text_Punch))) return;
    set_value(t, 4, 10);
}
// Naro: "MeteorDrop" ended; Naro fight; step 10.
void anim_finished_4_BossES_Naro_32(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 10 &&
          t.animation_finished(text_MeteorDrop))) return;
    set_value(t, 4, 11);
}
// Naro: "IdleToFloat" ended; Naro fight; step 11; value 6 > 10.
void anim_finished_4_BossES_Naro_33(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 11 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_IdleToFloat))) return;
    if (value(t, 2) == 1) { t.set_animation(text_Barrage, 1); }
}
// Naro: "Barrage" ended; Naro fight; step 11; value 6 > 10.
void anim_finished_4_BossES_Naro_34(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 11 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_Barrage))) return;
    t.set_animation(text_Float, 1);
}
// Naro: "Float" ended; Naro fight; step 11; value 6 > 10.
void anim_finished_4_BossES_Naro_35(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 11 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_Float))) return;
    set_value(t, 4, 12);
    t.set_animation(text_FloatTurn, 1);
}
// Naro: "IdleToFloat" ended; Naro fight; step 11; value 6 <= 10.
void anim_finished_4_BossES_Naro_36(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 11 &&
          value(t, 6) <= 10 &&
          t.animation_finished(text_IdleToFloat))) return;
    if (value(t, 2) == 1) { t.set_animation(text_Barrage, 1); }
}
// Naro: "FloatTurn" ended; Naro fight; step 12; value 6 > 10.
void anim_finished_4_BossES_Naro_38(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 12 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_FloatTurn))) return;
    if (value(t, 2) == 2) { t.set_animation(text_Barrage, 1); }
}
// Naro: "Barrage" ended; Naro fight; step 12; value 6 > 10.
void anim_finished_4_BossES_Naro_39(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 12 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_Barrage))) return;
    if (value(t, 2) == 2) { t.set_animation(text_Float, 1); set_value(t, 4, 13); }
}
// Naro: "FloatTurn" ended; Naro fight; step 12; value 6 <= 10.
void anim_finished_4_BossES_Naro_40(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 12 &&
          value(t, 6) <= 10 &&
          t.animation_finished(text_FloatTurn))) return;
    if (value(t, 2) == 2) { t.set_animation(text_Float, 1); }
}
// Naro: "Float" ended; Naro fight; step 12; value 6 <= 10.
void anim_finished_4_BossES_Naro_41(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 12 &&
          value(t, 6) <= 10 &&
          t.animation_finished(text_Float))) return;
    if (value(t, 2) == 2) { t.set_animation(text_Barrage, 1); }
}
// Naro: "Float" ended; Naro fight; step 13.
void anim_finished_4_BossES_Naro_43(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 13 &&
          t.animation_finished(text_Float))) return;
    t.set_animation(text_FloatToIdle, 1);
}
// Naro: "FloatToIdle" ended; Naro fight; step 13.
void anim_finished_4_BossES_Naro_44(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 13 &&
          t.animation_finished(text_FloatToIdle))) return;
    t.set_animation(text_Idle, 1);
    t.set_y(1602);
    set_value(t, 4, 14);
}
// Naro: "GrabToStand" ended; Naro fight; step 14.
void anim_finished_4_BossES_Naro_45(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 14 &&
          t.animation_finished(text_GrabToStand))) return;
    set_value(t, 4, 15);
}
// Naro: "GrabToThrow" ended; Naro fight; step 14.
void anim_finished_4_BossES_Naro_46(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 14 &&
          t.animation_finished(text_GrabToThrow))) return;
    set_value(t, 4, 15);
}
// Naro: "MeteorDrop" ended; Naro fight; step 15.
void anim_finished_4_BossES_Naro_47(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 15 &&
          t.animation_finished(text_MeteorDrop))) return;
    set_value(t, 4, 16);
}
// Naro: "Turn" ended; Naro fight; step 16; value 6 > 10.
void anim_finished_4_BossES_Naro_48(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 16 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_Turn))) return;
    t.set_animation(text_Idle, 1);
    call_naro_punch(f);
}
// Naro: "Punch" ended; Naro fight; step 16; value 6 > 10.
void anim_finished_4_BossES_Naro_49(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 16 &&
          value(t, 6) > 10 &&
          t.animation_finished(text_Punch))) return;
    set_value(t, 4, 17);
}
// Naro: "MeteorDrop" ended; Naro fight; step 17.
void anim_finished_4_BossES_Naro_51(Frames& f, SpriteObject& t) {
    if (!(naro_fight(t) &&
          value(t, 4) == 17 &&
          t.animation_finished(text_MeteorDrop))) return;
    set_value(t, 4, 1);
}
// QuimboActor: "PalaceStumble" ended.
void anim_finished_4_BossES_QuimboActor_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_PalaceStumble)) return;
    t.set_animation(text_PalaceRunHands, 1);
}
// QuimboActor: "PalaceFreakout" ended.
void anim_finished_4_BossES_QuimboActor_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_PalaceFreakout)) return;
    t.set_animation(text_PalaceFreakout2, 1);
}
// Naro: "FloatToIdle" ended.
void anim_finished_4_BossES_Naro_52(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_FloatToIdle)) return;
    t.set_animation(text_Idle, 1);
}
// Naro: "Idle" ended; text 0 = "Idle".
void anim_finished_4_BossES_Naro_53(Frames& f, SpriteObject& t) {
    if (!(text_value_is(t, 0, text_Idle) &&
          t.animation_finished(text_Idle))) return;
    t.set_animation(text_Idle, 1);
}
// Naro: "Walk" ended; text 0 = "Left".
void anim_finished_4_BossES_Naro_54(Frames& f, SpriteObject& t) {
    if (!(text_value_is(t, 0, text_Left) &&
          t.animation_finished(text_Walk))) return;
    set_value(t, 2, 1);
    set_value(t, 2, 0);  // both branches clear the flag before they turn or walk
    t.set_animation(t.is_mirrored() ? text_Turn : text_Walk, 1);
}
// Naro: "Turn" ended; text 0 = "Left".
void anim_finished_4_BossES_Naro_55(Frames& f, SpriteObject& t) {
    if (!(text_value_is(t, 0, text_Left) &&
          t.animation_finished(text_Turn))) return;
    t.set_animation(text_Idle, 1);
}
// Naro: "Walk" ended; text 0 = "Right".
void anim_finished_4_BossES_Naro_56(Frames& f, SpriteObject& t) {
    if (!(text_value_is(t, 0, text_Right) &&
          t.animation_finished(text_Walk))) return;
    set_value(t, 2, 1);
    if (value(t, 2) == 1 && t.is_mirrored()) {
        set_value(t, 2, 0);
        t.set_animation(text_Walk, 1);
    }
    if (value(t, 2) == 1 && !t.is_mirrored()) {
        set_value(t, 2, 0);
        t.set_animation(text_Turn, 1);
    }
}
// Naro: "Turn" ended; text 0 = "Right".
void anim_finished_4_BossES_Naro_57(Frames& f, SpriteObject& t) {
    if (!(text_value_is(t, 0, text_Right) &&
          t.animation_finished(text_Turn))) return;
    t.set_animation(text_Idle, 1);
}
// Naro: "Punch" ended.
void anim_finished_4_BossES_Naro_58(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Punch)) return;
    t.set_animation(text_Idle, 1);
}
// Naro: "GrabToStand" ended.
void anim_finished_4_BossES_Naro_60(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_GrabToStand)) return;
    t.set_animation(text_Idle, 1);
    move_every_to_origin(f, type_NaroGrabBox);
}
// Naro: "GrabToThrow" ended.
void anim_finished_4_BossES_Naro_61(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_GrabToThrow)) return;
    t.set_animation(text_Idle, 1);
    move_every_to_origin(f, type_NaroGrabBox);
}
// Naro: "MeteorDrop" ended.
void anim_finished_4_BossES_Naro_62(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_MeteorDrop)) return;
    t.set_animation(text_Idle, 1);
    move_every_to_origin(f, type_NaroGrabBox);
}
// Naro: "MeteorDrop" ended.
void anim_finished_4_BossES_Naro_63(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_MeteorDrop)) return;
    set_value(t, 3, 0);
}
// NaroSkull: "Default" ended.
void anim_finished_4_BossES_NaroSkull_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Default)) return;
    t.set_animation(text_Fire, 1);
}
// NaroSkull: "Fire" ended.
void anim_finished_4_BossES_NaroSkull_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Fire)) return;
    t.set_animation(text_Explode, 1);
}
// Naro: "GrabToThrow" ended.
void anim_finished_4_BossES_Naro_64(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_GrabToThrow)) return;
    set_value_of_every(f, type_CameraZone, 5, 1472);
    set_value_of_every(f, type_CameraZone, 6, 1664);
}
// PalaceCook: "PalaceAttack" ended.
void anim_finished_4_BossES_PalaceCook_7(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_PalaceAttack)) return;
    t.set_animation(text_PalaceIdle, 0);
}
// NarvogCrowd: "ThroneShrug" ended.
void anim_finished_4_BossES_NarvogCrowd_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_ThroneShrug)) return;
    repeat(f, 1, [&] { t.set_animation(text_Walk, 1); });
}
// NarvogCrowd: "ThroneShrug1" ended.
void anim_finished_4_BossES_NarvogCrowd_2(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_ThroneShrug1)) return;
    repeat(f, 1, [&] { t.set_animation(text_Walk, 1); });
}
// CyclopsFace: "SmileToO" ended; layout name is "Sb11".
void anim_finished_StickerbookES_CyclopsFace_1(Frames& f, SpriteObject& t) {
    if (!(layout_is(f, text_Sb11) &&
          t.animation_finished(text_SmileToO))) return;
    t.set_animation(text_OtoSmile, 1);
}
// CyclopsFace: "OtoSmile" ended; layout name is "Sb11".
void anim_finished_StickerbookES_CyclopsFace_2(Frames& f, SpriteObject& t) {
    if (!(layout_is(f, text_Sb11) &&
          t.animation_finished(text_OtoSmile))) return;
    t.set_animation(text_SmileToGrin, 1);
}
// CyclopsFace: "RoarEnd" ended; layout name is "Sb11".
void anim_finished_StickerbookES_CyclopsFace_3(Frames& f, SpriteObject& t) {
    if (!(layout_is(f, text_Sb11) &&
          t.animation_finished(text_RoarEnd))) return;
    t.set_animation(text_SmileToGrin, 1);
}
// QuimboPlayer: "Gesture" ended.
void anim_finished_Animation_TestES_QuimboPlayer_1(Frames& f, SpriteObject& t) {
    if (!t.animation_finished(text_Gesture)) return;
    t.set_animation(text_Idle, 1);
}
