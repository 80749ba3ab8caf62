#include "outsrc/layouts/level_containers.h"

#include <iterator>

#include "outsrc/objects/object_types.h"

class FrameObject;
// Configuration 1 of each member type, which completes a group the layout leaves short.
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_QuimboPlayer_1(double x, double y);
FrameObject* create_SpeedTimerEnd_1(double x, double y);
FrameObject* create_QuimboBox_1(double x, double y);
FrameObject* create_QuimboBox2_1(double x, double y);
FrameObject* create_GrappleChain_1(double x, double y);
FrameObject* create_ObjectType82_1(double x, double y);
FrameObject* create_StickerImage_1(double x, double y);
FrameObject* create_Sticker_1(double x, double y);

namespace {

const ContainerMember player_members[] = {
    {type_CameraFocus, create_CameraFocus_1},
    {type_QuimboPlayer, create_QuimboPlayer_1},
    {type_SpeedTimerEnd, create_SpeedTimerEnd_1},
    {type_QuimboBox, create_QuimboBox_1},
    {type_QuimboBox2, create_QuimboBox2_1},
};

const ContainerMember grapple_members[] = {
    {type_GrappleChain, create_GrappleChain_1},
    {type_ObjectType82, create_ObjectType82_1},
};

const ContainerMember sticker_members[] = {
    {type_StickerImage, create_StickerImage_1},
    {type_Sticker, create_Sticker_1},
};

}  // namespace

const LayoutContainer container_player = {player_members,
                                          static_cast<int32_t>(std::size(player_members))};
const LayoutContainer container_grapple = {grapple_members,
                                           static_cast<int32_t>(std::size(grapple_members))};
const LayoutContainer container_sticker = {sticker_members,
                                           static_cast<int32_t>(std::size(sticker_members))};
