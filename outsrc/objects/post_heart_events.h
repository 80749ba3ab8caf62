// The callbacks of the WoodenPost, HealthHeart, GrappleAnchor and GrapplePoint configurations.
#pragma once

class FrameObject;
class Frames;
class SpriteObject;

// While the Global sheet is included, the heart's new frame 3 plays "chomp" (tag "chomp") at the
// effects volume.
void frame_callback_HealthHeart(Frames& f, SpriteObject& heart);

// Links the type's one destroy-hook node to a new post: destroying the post raises the On
// destroyed trigger of WoodenPost.
void attach_destroy_hook_WoodenPost(SpriteObject& post);

// Links the one destroy-hook node of the grapple's anchors and points: destroying one raises the
// On destroyed trigger of the Grappleables family.
void attach_destroy_hook_Grappleables(SpriteObject& anchor);
