// The checkpoint snapshot and its load. A snapshot records every live sprite of the listed types
// (type by type, in list order) with the view and two globals; a load pairs each record with the
// instance of its type that bears the same per-type creation number in the restarted layout.
#include "outsrc/frames/state_snapshot.h"

#include <cfloat>
#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/log/log.h"

const int32_t snapshot_type_ids[] = {
    type_Narling, type_NarlingGunner, type_NarlingSpawner, type_PatrolZone, type_BreakableBoat,
    type_BoatHalf, type_NarCook, type_PanicNarling, type_Narcrow, type_NarCannon, type_Bullet,
    type_Engine, type_BoatDeck, type_Pyro, type_DrillRocket, type_DrillRocketGlow,
    type_CopterSoldier, type_Lookout, type_Mortar, type_GrappleAnchor2, type_Beetle,
    type_PathSegment, type_NarPlane, type_HoverCopter, type_Turret, type_Mint, type_ThrownKnife,
    type_KnifeCook, type_ChefKnife, type_DefeatFx, type_SpawnerSwayA, type_SwayAttachment,
    type_SpawnerSwayC, type_Burrower, type_Mandragora, type_TestStageDecorC, type_TurretZone,
    type_IntervalMarker, type_BgWalker, type_NarMobileBody, type_PalaceCook, type_CarriedProp,
    type_Fish, type_GrappleAnchor, type_Stage32Decor, type_DriveMarker, type_NarlingThrower,
    type_PipeEnemy, type_PipeEnemySight, type_WaitingNarling, type_EnemyCarrier, type_Emerger,
    type_NarvogNpc, type_NarvogCrowd, type_MainMenuDecorB, type_AirshipPart, type_QuimboActor,
    type_Elevator, type_Lift, type_WheelPlatform, type_WheelSocket, type_SwitchBlock,
    type_Stage14OldBlock, type_AxisCannon, type_Flag, type_GoalFlag, type_FlagSocket,
    type_CartSwitch, type_CartSocket, type_CartRailSegment, type_Cart, type_DropThrough,
    type_DrillGate, type_BracketPlatform, type_Stage21Decor, type_WinchSwitch, type_ShopWinch,
    type_ShopDisplay, type_PumpSwitch, type_Pump, type_PumpElevator, type_CannonBracket,
    type_MechaSwitch, type_MechaSuit, type_MechaJumpThru, type_MechaSocket, type_ShopWinder,
    type_ShopElevator, type_Stage32DecorB, type_NarMobile, type_RocketSpawner,
    type_Stage43Attachment, type_MechaJumpBlast, type_HealthMeter, type_HudPanel, type_DrillMeter,
    type_PickupValue, type_ControlIcon, type_UiIcon, type_ChargeMeter, type_SaveIndicator,
    type_ShopPrize, type_Curtain, type_PadButton, type_QuimboHudIcon, type_PauseMenuButton,
    type_MenuWindow, type_OptionsBar, type_InputGlyph, type_SaveSlotFrame, type_OptionsTab,
    type_ControlBindingRow, type_MenuFrame, type_ShopItemIcon, type_MainMenuDecor,
    type_PauseMenuButtonBack, type_TitleArt, type_MenuStreak, type_QelmutLogo, type_CreditsPortrait,
    type_ConfirmPrompt, type_MainMenuWindow, type_MenuCursor, type_MainMenuHighlight,
    type_CreditsDecor, type_TitleCardsDecor, type_LanguageScreen, type_CreditsDecorB,
    type_WorldMapScenery, type_StickerbookTab, type_WorldMapPlayer, type_LevelNode, type_MapCursor,
    type_LevelNodeBacking, type_MapLock, type_WorldMapDecor, type_WorldMapFollower, type_MaskStrip,
    type_PageIcon, type_PageSelectCursor, type_MapClearMarker, type_WorldMapDecorB,
    type_WardrobeSlot, type_MapButtonPrompt, type_Rider, type_BossGun, type_Boss1AlarmZone,
    type_Boss1Brute, type_Boss1BruteB, type_ThemeDecor, type_BgLandmark, type_SoupPot,
    type_WallDecal, type_Minnow, type_SceneryProp, type_Rain, type_Boss1Decor, type_DimOverlay,
    type_Scenery, type_SurfaceStrip, type_Tent, type_CarvablePumpkin, type_Pumpkin,
    type_CyclopsWalker, type_TestStageDecor, type_Droplet, type_Townsfolk, type_Stage14OldDecor,
    type_DrillPopProp, type_MainMenuFloater, type_MainMenuPlatform, type_Volcano, type_TownBuilding,
    type_WormMask, type_Stage33Decor, type_CyclopsPupil, type_CyclopsFace, type_CyclopsPart,
    type_Stage34Decor, type_Stage34DecorB, type_PalaceProp, type_ShopItem, type_Stage42DecorB,
    type_CyclopsEye, type_NeonSign, type_CyclopsBackdrop, type_Stage34Hatch, type_CyclopsHead,
    type_CyclopsMouth, type_ParallaxWindow, type_TestStageCamera, type_CameraFocus, type_Camera,
    type_EffectSpawner, type_CameraZone, type_ZoomZone, type_WarpPoint, type_KillZone,
    type_SoundSpeaker, type_DimZone, type_EventZone, type_ComboZone, type_SlopeGuide,
    type_RocketLauncherZone, type_RespawnZone, type_ReturnPointMarker, type_WormBody, type_WormHead,
    type_WormDrill2, type_WormDrillGlow, type_WormPiece, type_WormDrill, type_WormLink,
    type_WormAttackMarker, type_WormDrill2Follower, type_WormMarker, type_WormJoint,
    type_Boss2Tether, type_WormLinkFollower, type_WormBoss, type_WormWeakpoint,
    type_WormDrillOverlay, type_WormDrillPlatform, type_Boss2Decor, type_WormFireZone,
    type_StickerbookPage, type_ShopSticker, type_ShopIndicator, type_StickerSlot, type_StickerImage,
    type_StickerPageDecor, type_StickerbookMap, type_Sticker, type_StickerbookMeter,
    type_Boss4Sticker, type_Naro, type_NaroGrabZone, type_NaroBodyBox, type_Boss4Marker,
    type_NaroSkull, type_NaroSpell, type_NaroSkullPartner, type_Boss4PartL, type_Boss4PartJ,
    type_Boss4PartC, type_NaroPartE, type_NaroPart173, type_NaroPart83, type_Boss4PartE,
    type_Boss4Anchor, type_Boss4PartI, type_Boss4Part, type_Boss4PartTwin, type_Boss4PartM,
    type_Boss4PartF, type_Boss4PartD, type_Boss4PartB, type_NaroPart153, type_Boss4TranslucentPart,
    type_Boss4PartK, type_NaroPart102, type_GrabHand, type_Boss4SpawnMarker, type_Boss4GrabPoint,
    type_BossHand, type_Boss4Breakable, type_NaroPartB, type_Boss4PartH, type_Boss4BreakableFx,
    type_Boss4Flash, type_Boss4DecorB, type_NaroVanishFx, type_Boss4Swirl, type_NaroPartD,
    type_Boss4PartG, type_NaroPartC, type_NaroPart86, type_NaroPartA, type_NaroPart122,
    type_Boss4PartGlow, type_Boss4DecorI, type_Boss4Beam, type_Throne, type_MintDrill,
    type_NaroGlow, type_Boss4SwingDecor, type_PalaceRack, type_DirtTruck, type_CommonDecor,
    type_DirtChunk, type_SparkEffect, type_EarthBlock, type_Debris, type_Solid, type_NpcCharacter,
    type_LightGlow, type_Bramble, type_Gib, type_DustPuff, type_Collectible, type_TreasureChest,
    type_Splash, type_JumpThruPlatform, type_AirshipHull, type_EffectPuff, type_CollapseProp,
    type_Explosion, type_Raft, type_GrapplePoint, type_GrappleMarker, type_Lava, type_Airship,
    type_Stage1ABreakable, type_Balloon, type_AirshipSail, type_Breakable3A, type_Stage44Decor,
    type_ExplosionFlash, type_WaterSurface, type_DustShard, type_AirshipAttachment,
    type_AirshipPanel, type_Bird, type_Door, type_DoorOverlay, type_BreakableWall, type_SecretStone,
    type_KeyLock, type_MashPrompt, type_GrappleHook, type_GrappleLatch, type_GrappleHookFollower,
    type_QuimboDrill, type_QuimboBox, type_QuimboBox2, type_QuimboPlayer, type_ScreenMask,
    type_CheckpointTrigger, type_GrappleArc, type_CheckpointPost, type_Checkpoint, type_LavaSurface,
    type_LavaBody, type_FloatingProp, type_HealthHeart, type_BossBullet, type_SecretTreasure,
    type_Nest, type_Boss2ArenaProp, type_JellyBlob, type_Breakable, type_WoodenPost, type_Key,
    type_BreakableDropBlock, type_SecretWall, type_Shade, type_Bone, type_IceBlock,
    type_RocketLauncher, type_FlipPanel, type_Sb12Decor, type_Wave, type_FallingBlock,
    type_AirCannon, type_LockonDrill, type_TestStageDecorB, type_SteamVent, type_SteamCloud,
    type_ShatterBlock, type_SpeedTimerEnd, type_Stage33Post, type_ConvoyCargo, type_ConvoyWheel,
    type_IceOverlay, type_PinnedGrappleAnchor, type_Boss3Carrier, type_TallHouse, type_BuildingPart,
    type_OptionsBackdrop, type_CrushZone, type_FissureWall, type_PalaceBackdrop, type_JellyBlock,
    type_SlimeBubble, type_SlimeBubble2, type_BreakableHouse, type_TrolleyCar, type_SinkingShip,
    type_ShipSink, type_SinkingDeck, type_Stage43Floater, type_Chandelier, type_SpawnPipe,
    type_DrillFlash, type_ShopItemSpot, type_Stage44DecorB, type_SnapRope, type_EnemyEmergeSpawner,
    type_FallingChandelier, type_Stage44DecorD, type_SwitchZone, type_ShopMarker,
    type_Stage44DecorC, type_Stage42Decor, type_Boss4Decor, type_CreditsDecorC, type_Boss4Flier,
    type_Cannon, type_LockonDrillZone,
};
static_assert(std::size(snapshot_type_ids) == snapshot_type_count);

namespace {

// Grows like the program's other growable vectors: to 1.6 times the capacity, or to the needed
// size when that is more.
template <typename T>
void make_room(std::vector<T>& v, size_t needed) {
    if (needed <= v.capacity()) return;
    size_t grown = v.capacity() * 8 / 5;
    v.reserve(grown > needed ? grown : needed);
}

// A number slot holding an encoded instance reference: it names an instance of the old run, so
// the load leaves the slot as the restarted instance has it.
bool is_instance_reference(double n) { return n >= 0x1p512 && n <= DBL_MAX; }

void restore_instance(SpriteObject& o, const SavedInstance& r) {
    if (o.values != nullptr) {
        for (int k = 0; k < alterable_number_count; ++k) {
            if (!is_instance_reference(r.numbers[k])) o.values->numbers[k] = r.numbers[k];
        }
        for (int k = 0; k < alterable_text_count; ++k) o.values->texts[k].assign(r.texts[k]);
    }
    copy_sprite_state(&o, r.look);
    o.red = r.red;
    o.green = r.green;
    o.blue = r.blue;
    o.opacity = r.opacity;
    o.set_position(r.x, r.y);
    o.set_layer(static_cast<int32_t>(r.layer_index));
    o.set_angle(static_cast<float>(r.angle));
    o.set_size(r.width, r.height);
    o.flags = (o.flags & ~flag_visible) | (r.look.flags & flag_visible);
    o.load_behaviour_state(&r.behaviour_states[0][0]);
}

// The counts must name object types and account for exactly the records held; anything else
// means the state was damaged, and nothing of it is applied.
bool state_is_whole(const SavedState& state) {
    uint64_t total = 0;
    for (const TypeCount& c : state.counts) {
        if (c.type_id >= static_cast<uint32_t>(object_type_count)) return false;
        if (c.count < 0 || static_cast<uint64_t>(c.count) > state.instances.size()) return false;
        total += static_cast<uint64_t>(c.count);
        if (total > state.instances.size()) return false;
    }
    return total == state.instances.size();
}

}  // namespace

SavedState& saved_state() {
    static SavedState state;
    return state;
}

void copy_value_texts(RuntimeString (&texts)[alterable_text_count], const AlterableValues& values) {
    for (int k = 0; k < alterable_text_count; ++k) texts[k].assign(values.texts[k]);
}

SavedInstance& make_saved_instance(SavedInstance& record, SpriteObject& o) {
    if (o.values != nullptr) {
        copy_value_texts(record.texts, *o.values);
        for (int k = 0; k < alterable_number_count; ++k) record.numbers[k] = o.values->numbers[k];
    }
    record.x = o.x;
    record.y = o.y;
    record.red = o.red;
    record.green = o.green;
    record.blue = o.blue;
    record.opacity = o.opacity;
    record.width = o.width;
    record.height = o.height;
    record.creation_number = o.creation_number;
    record.look = sprite_look(o);
    record.layer_index = o.layer != nullptr ? static_cast<uint32_t>(o.layer->index) : 0;
    record.angle = static_cast<double>(o.get_angle());
    o.save_behaviour_state(&record.behaviour_states[0][0]);
    return record;
}

void clear_saved_instances(std::vector<SavedInstance>& instances) { instances.clear(); }

void append_type_records(SavedState& state, uint32_t type_id, InstanceList& list) {
    make_room(state.counts, state.counts.size() + 1);
    state.counts.push_back({type_id, 0});
    // At a snapshot every event has popped its levels: the current level is the bottom one, its
    // entries (after the head) the live instances, read by position.
    int64_t recorded = 0;
    for (uint32_t i = 1; i < list.current_count; ++i) {
        auto* sprite = dynamic_cast<SpriteObject*>(list.current[i].instance);
        if (sprite == nullptr || sprite->is_null()) continue;
        make_room(state.instances, state.instances.size() + 1);
        make_saved_instance(state.instances.emplace_back(), *sprite);
        ++recorded;
    }
    state.counts.back().count = recorded;
}

void snapshot_state(Frames& f) {
    f.get_layout_angle(f.view_snapshot);
    SavedState& state = saved_state();
    state.counts.clear();
    clear_saved_instances(state.instances);
    for (int32_t type_id : snapshot_type_ids) {
        append_type_records(state, static_cast<uint32_t>(type_id), instance_lists[type_id]);
    }
    state.saved_gold = frame_state(f).Gold;
    state.saved_health = frame_state(f).Health;
}

bool load_state(SavedState& state, Frames& f) {
    if (!state_is_whole(state)) return false;
    std::vector<uint8_t> found;
    size_t r = 0;
    for (const TypeCount& c : state.counts) {
        InstanceList& list = instance_lists[c.type_id];
        uint32_t live = list.current_count > 0 ? list.current_count - 1 : 0;
        found.assign(live, 0);
        for (int64_t j = 0; j < c.count; ++j) {
            const SavedInstance& record = state.instances[r + static_cast<size_t>(j)];
            for (uint32_t i = 1; i <= live; ++i) {
                auto* sprite = dynamic_cast<SpriteObject*>(list.current[i].instance);
                if (sprite == nullptr || sprite->is_null() ||
                    sprite->creation_number != record.creation_number) {
                    continue;
                }
                found[i - 1] = 1;
                restore_instance(*sprite, record);
                break;
            }
        }
        // Placed instances that were gone when the snapshot was taken go again.
        for (uint32_t i = 1; i <= live; ++i) {
            FrameObject* o = list.current[i].instance;
            if (found[i - 1] == 0 && o != nullptr && !o->is_null()) o->destroy();
        }
        r += static_cast<size_t>(c.count);
    }
    f.commit_instances();
    return true;
}

void load_state_at_start(Frames& f) {
    log_cstr(LogStream{}, "loading state from startup...\n");
    SavedState& state = saved_state();
    // No snapshot yet: there is nothing to put back, and the layout stays as it started.
    if (state.counts.empty()) return;
    if (!load_state(state, f)) {
        log_cstr(LogStream{}, "saved state is damaged: not loaded\n");
        frame_state(f).state_loaded = 0;
        return;
    }
    f.set_layout_angle(f.view_snapshot);
    frame_state(f).Gold = state.saved_gold;
    frame_state(f).Health = state.saved_health;
}
