#include "outsrc/objects/post_heart_events.h"

#include "outsrc/objects/triggers_304_391.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

void destroy_hook_WoodenPost(FrameObject* instance, void*, int flag) {
    run_destroy_hook(instance, flag, on_destroyed_WoodenPost);
}

void destroy_hook_Grappleables(FrameObject* instance, void*, int flag) {
    run_destroy_hook(instance, flag, on_destroyed_Grappleables);
}

}  // namespace

void frame_callback_HealthHeart(Frames& f, SpriteObject& heart) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global) && heart.frame == 3) play_sound(f, text_chomp, 0.0, text_chomp);
}

void attach_destroy_hook_WoodenPost(SpriteObject& post) {
    attach_destroy_hook(&post, destroy_hook_node<destroy_hook_WoodenPost>());
}

void attach_destroy_hook_Grappleables(SpriteObject& anchor) {
    attach_destroy_hook(&anchor, destroy_hook_node<destroy_hook_Grappleables>());
}
