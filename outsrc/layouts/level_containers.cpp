#include "outsrc/layouts/level_containers.h"

#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"

class FrameObject;
// Configuration 1 of each member type, which completes a group the layout leaves short.
FrameObject* create_CameraFocus_1(double x, double y);
FrameObject* create_QuimboPlayer_1(double x, double y);
FrameObject* create_SpeedTimerEnd_1(double x, double y);
FrameObject* create_NarMobile_1(double x, double y);
FrameObject* create_Stage32DecorB_1(double x, double y);
FrameObject* create_Stage32Decor_1(double x, double y);
FrameObject* create_NarMobileBody_1(double x, double y);
FrameObject* create_QuimboBox_1(double x, double y);
FrameObject* create_QuimboBox2_1(double x, double y);
FrameObject* create_GrappleChain_1(double x, double y);
FrameObject* create_ObjectType82_1(double x, double y);
FrameObject* create_StickerImage_1(double x, double y);
FrameObject* create_Sticker_1(double x, double y);
FrameObject* create_NarlingSpawner_1(double x, double y);
FrameObject* create_NarlingSpawnerPartA_1(double x, double y);
FrameObject* create_NarlingSpawnerPartB_1(double x, double y);
FrameObject* create_NarlingSpawnerPartC_1(double x, double y);
FrameObject* create_Elevator_1(double x, double y);
FrameObject* create_WheelPlatform_1(double x, double y);
FrameObject* create_WheelSocket_1(double x, double y);
FrameObject* create_WheelPlatformB_1(double x, double y);
FrameObject* create_Lift_1(double x, double y);
FrameObject* create_KnifeCook_1(double x, double y);
FrameObject* create_ChefKnife_1(double x, double y);
FrameObject* create_AirshipHull_1(double x, double y);
FrameObject* create_AirshipPanel_1(double x, double y);
FrameObject* create_NarCook_1(double x, double y);
FrameObject* create_ThrownKnife_1(double x, double y);
FrameObject* create_GrappleAnchor2_1(double x, double y);
FrameObject* create_Mortar_1(double x, double y);
FrameObject* create_PalaceCook_1(double x, double y);
// A palace cook's prop is its weapon, configuration 2, wherever a cook is completed.
FrameObject* create_CarriedProp_2(double x, double y);
FrameObject* create_CargoTether_1(double x, double y);
FrameObject* create_AirshipCargo_1(double x, double y);
FrameObject* create_CopterSoldier_1(double x, double y);
FrameObject* create_CopterParticles_1(double x, double y);
FrameObject* create_BreakableBoat_1(double x, double y);
FrameObject* create_Engine_1(double x, double y);
FrameObject* create_BoatGunner_1(double x, double y);
FrameObject* create_CyclopsEyeBack_1(double x, double y);
FrameObject* create_CyclopsEye_1(double x, double y);
FrameObject* create_PipeEnemyAim_1(double x, double y);
FrameObject* create_PipeEnemy_1(double x, double y);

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

const ContainerMember narling_spawner_members[] = {
    {type_NarlingSpawner, create_NarlingSpawner_1},
    {type_NarlingSpawnerPartB, create_NarlingSpawnerPartB_1},
    {type_NarlingSpawnerPartC, create_NarlingSpawnerPartC_1},
    {type_NarlingSpawnerPartA, create_NarlingSpawnerPartA_1},
};

const ContainerMember wheel_gate_members[] = {
    {type_WheelPlatform, create_WheelPlatform_1},
    {type_WheelSocket, create_WheelSocket_1},
    {type_WheelPlatformB, create_WheelPlatformB_1},
};

const ContainerMember lift_members[] = {
    {type_Elevator, create_Elevator_1},
    {type_Lift, create_Lift_1},
};

const ContainerMember knife_cook_members[] = {
    {type_KnifeCook, create_KnifeCook_1},
    {type_ChefKnife, create_ChefKnife_1, on_created_ChefKnife},
};

const ContainerMember airship_hull_members[] = {
    {type_AirshipHull, create_AirshipHull_1},
    {type_AirshipPanel, create_AirshipPanel_1},
};

const ContainerMember nar_cook_members[] = {
    {type_NarCook, create_NarCook_1},
    {type_ThrownKnife, create_ThrownKnife_1},
};

const ContainerMember mortar_members[] = {
    {type_GrappleAnchor2, create_GrappleAnchor2_1},
    {type_Mortar, create_Mortar_1},
};

const ContainerMember palace_cook_members[] = {
    {type_PalaceCook, create_PalaceCook_1},
    {type_CarriedProp, create_CarriedProp_2},
};

const ContainerMember cargo_tether_members[] = {
    {type_CargoTether, create_CargoTether_1},
    {type_AirshipCargo, create_AirshipCargo_1},
};

const ContainerMember copter_soldier_members[] = {
    {type_CopterSoldier, create_CopterSoldier_1},
    {type_CopterParticles, create_CopterParticles_1},
};
const ContainerMember nar_mobile_members[] = {
    {type_NarMobile, create_NarMobile_1},
    {type_Stage32DecorB, create_Stage32DecorB_1},
    {type_Stage32Decor, create_Stage32Decor_1},
    {type_NarMobileBody, create_NarMobileBody_1},
};

// The eye's back sends itself behind the play field when it is created.
const ContainerMember cyclops_eye_members[] = {
    {type_CyclopsEyeBack, create_CyclopsEyeBack_1, on_created_to_layer_9},
    {type_CyclopsEye, create_CyclopsEye_1},
};

const ContainerMember boat_members[] = {
    {type_BreakableBoat, create_BreakableBoat_1},
    {type_Engine, create_Engine_1},
    {type_BoatGunner, create_BoatGunner_1},
};

const ContainerMember pipe_enemy_members[] = {
    {type_PipeEnemyAim, create_PipeEnemyAim_1},
    {type_PipeEnemy, create_PipeEnemy_1},
};

template <size_t N>
constexpr LayoutContainer container_of(const ContainerMember (&members)[N]) {
    return {members, static_cast<int32_t>(N)};
}

}  // namespace

const LayoutContainer container_player = {player_members,
                                          static_cast<int32_t>(std::size(player_members))};
const LayoutContainer container_grapple = {grapple_members,
                                           static_cast<int32_t>(std::size(grapple_members))};
const LayoutContainer container_sticker = {sticker_members,
                                           static_cast<int32_t>(std::size(sticker_members))};
const LayoutContainer container_narling_spawner = container_of(narling_spawner_members);
const LayoutContainer container_wheel_gate = container_of(wheel_gate_members);
const LayoutContainer container_lift = container_of(lift_members);
const LayoutContainer container_knife_cook = container_of(knife_cook_members);
const LayoutContainer container_airship_hull = container_of(airship_hull_members);
const LayoutContainer container_nar_cook = container_of(nar_cook_members);
const LayoutContainer container_mortar = container_of(mortar_members);
const LayoutContainer container_palace_cook = container_of(palace_cook_members);
const LayoutContainer container_cargo_tether = container_of(cargo_tether_members);
const LayoutContainer container_copter_soldier = container_of(copter_soldier_members);
const LayoutContainer container_boat = container_of(boat_members);
const LayoutContainer container_cyclops_eye = container_of(cyclops_eye_members);
const LayoutContainer container_nar_mobile = container_of(nar_mobile_members);
const LayoutContainer container_pipe_enemy = container_of(pipe_enemy_members);
