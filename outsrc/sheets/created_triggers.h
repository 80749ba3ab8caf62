// On created triggers that layout initialisers run for placed instances. Each reads its
// instance from the trigger slot, raises and restores the event nesting depth, and acts only
// through the sheets included at that moment.
#pragma once

class Frames;

#define CREATED_TRIGGER_TABLE(TRIGGER) \
    TRIGGER(ChefKnife)                 \
    TRIGGER(Collectible)               \
    TRIGGER(Debris)                    \
    TRIGGER(DirtChunk)                 \
    TRIGGER(DrillRocket)               \
    TRIGGER(Droplet)                   \
    TRIGGER(DustPuff)                  \
    TRIGGER(EffectPuff)                \
    TRIGGER(Explosion)                 \
    TRIGGER(InputGlyph)                \
    TRIGGER(Mandragora)                \
    TRIGGER(MapClearMarker)            \
    TRIGGER(Narling)                   \
    TRIGGER(QuimboDrill)               \
    TRIGGER(SparkEffect)               \
    TRIGGER(random_turn)               \
    TRIGGER(select_Airship)            \
    TRIGGER(to_layer_10)               \
    TRIGGER(to_layer_9)

#define DECLARE_CREATED_TRIGGER(name) void on_created_##name(Frames& f);
CREATED_TRIGGER_TABLE(DECLARE_CREATED_TRIGGER)
#undef DECLARE_CREATED_TRIGGER
