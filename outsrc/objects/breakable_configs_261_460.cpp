// Configurations 261 to 460 of object type 2 and their creators. One row per configuration,
// row k - 261 is configuration k: alterable numbers 0-6, debris puff, animation, frame, width,
// height, and the settings that differ from the shared ones (alterable number 12 among them).
#include <iterator>

#include "outsrc/objects/breakable.h"
#include "outsrc/strings/text_constants.h"

const BreakableConfig breakable_configs_261_460[breakable_configs_261_460_count] = {
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 8, -12, 11, {}},  // 261
    {{0, 0, 1, 0, 0, 0, 0}, &text_Stone, &text_Skull, 8, -12, 11, {}},  // 262
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 8, -12, 11, {}},  // 263
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, -11, 7, {.collisions_disabled = true}},  // 264
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, -11, 7, {}},  // 265
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, -11, 7, {}},  // 266
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, -11, 7, {}},  // 267
    {{2, -10, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, -11, 7, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 268
    {{2, 10, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, -11, 7, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 269
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle2, 3, -11, 17, {}},  // 270
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle2, 3, -11, 17, {.number_12 = 1}},  // 271
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Candle1, 0, -11, 17, {.collisions_disabled = true}},  // 272
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle1, 0, -11, 17, {}},  // 273
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle1, 0, -11, 17, {.number_12 = 1}},  // 274
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Candle2, 0, -11, 17, {.collisions_disabled = true}},  // 275
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Candle2, 2, -11, 17, {.collisions_disabled = true}},  // 276
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle2, 0, -11, 17, {.number_12 = 1}},  // 277
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle2, 1, -11, 17, {.number_12 = 1}},  // 278
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle3, 0, -11, 18, {}},  // 279
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle3, 0, -11, 18, {.number_12 = 1}},  // 280
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle3, 1, -11, 18, {}},  // 281
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle3, 1, -11, 18, {.number_12 = 1}},  // 282
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Medal, 1, -11, 20, {.sine_active = true, .period = 3}},  // 283
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Paintpot, 0, -8, 9, {}},  // 284
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_PaintPot, 0, -8, 9, {}},  // 285
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {}},  // 286
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {}},  // 287
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {}},  // 288
    {{0, 0, 1, 0, 0, 0, 0}, &text_Stone, &text_Bottle, 0, -8, 13, {}},  // 289
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.collisions_disabled = true}},  // 290
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {}},  // 291
    {{0, 180, 0, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.collisions_disabled = true, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 292
    {{0, 180, 0, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 293
    {{0, 180, 0, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 2, -8, 13, {.collisions_disabled = true, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 294
    {{0, 180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 295
    {{2, -180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 296
    {{2, 160, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 297
    {{2, 180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 298
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.angle = 90}},  // 299
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.angle = 90}},  // 300
    {{0, 180, 0, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.angle = 90, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 301
    {{0, 180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.angle = 90, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 302
    {{2, 180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.angle = 90, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 303
    {{1, 170, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, -8, 13, {.angle = 170, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 304
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Paintpot, 0, 8, 9, {}},  // 305
    {{1, 240, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.angle = -120, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 306
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.angle = -90}},  // 307
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.angle = -90}},  // 308
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.angle = -90}},  // 309
    {{0, 0, 1, 0, 0, 0, 0}, &text_Stone, &text_Bottle, 0, 8, 13, {.angle = -90}},  // 310
    {{0, 180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.angle = -90, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 311
    {{1, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.angle = -90, .sine_active = true}},  // 312
    {{1, 180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 8, 8, 13, {.angle = -90}},  // 313
    {{2, 140, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.angle = -90, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 314
    {{2, 180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.angle = -90, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 315
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {}},  // 316
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {}},  // 317
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {}},  // 318
    {{0, 0, 1, 0, 0, 0, 0}, &text_Stone, &text_Bottle, 0, 8, 13, {}},  // 319
    {{0, 180, 0, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 320
    {{0, 180, 0, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 2, 8, 13, {.collisions_disabled = true, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 321
    {{0, 180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 322
    {{2, -180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 323
    {{2, 150, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 324
    {{2, 180, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 325
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Bottle, 0, 8, 13, {.angle = 90}},  // 326
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, 11, 7, {}},  // 327
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_WoodFrntr, 0, 11, 7, {}},  // 328
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, 11, 7, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 329
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, 11, 7, {}},  // 330
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, 11, 7, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 331
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 0, 11, 7, {}},  // 332
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, 11, 7, {}},  // 333
    {{1, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, 11, 7, {}},  // 334
    {{2, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 0, 11, 7, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 335
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle1, 3, 11, 17, {}},  // 336
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle1, 3, 11, 17, {.number_12 = 1}},  // 337
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle2, 3, 11, 17, {.number_12 = 1}},  // 338
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Candle2, 2, 11, 17, {.collisions_disabled = true}},  // 339
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle2, 2, 11, 17, {}},  // 340
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle2, 2, 11, 17, {.number_12 = 1}},  // 341
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle3, 3, 11, 18, {}},  // 342
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle3, 3, 11, 18, {.number_12 = 1}},  // 343
    {{0, 0, 0, 0, 0, 0, 0}, &text_Smoke, &text_Candle3, 2, 11, 18, {.number_12 = 1}},  // 344
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Candle3, 1, 11, 18, {.collisions_disabled = true}},  // 345
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Medal, 0, 11, 20, {.sine_active = true, .period = 3}},  // 346
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Medal, 2, 11, 20, {.sine_active = true, .period = 3}},  // 347
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, 12, 10, {.angle = -31.7268, .collisions_disabled = true}},  // 348
    {{1, -10, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {.angle = -30}},  // 349
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {.collisions_disabled = true}},  // 350
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {}},  // 351
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skulltr, 0, 12, 10, {}},  // 352
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, 12, 10, {.collisions_disabled = true}},  // 353
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, 12, 10, {}},  // 354
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {}},  // 355
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, 12, 10, {.wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 356
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, 12, 10, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 357
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {}},  // 358
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt2, &text_Skul, 0, 12, 10, {}},  // 359
    {{0, 0, 2, 0, 0, 1, 0}, &text_Dirt2, &text_Skull, 0, 12, 10, {}},  // 360
    {{0, 0, 2, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {}},  // 361
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {}},  // 362
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, 12, 10, {}},  // 363
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, 12, 10, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 364
    {{1, 90, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {}},  // 365
    {{1, 270, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {}},  // 366
    {{2, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 367
    {{1, 16, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {.angle = 16, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 368
    {{0, 0, 2, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {.opacity = 0.7, .angle = 90}},  // 369
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {.angle = 90}},  // 370
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {.angle = 90}},  // 371
    {{0, 0, 2, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 0, 12, 10, {.angle = 90}},  // 372
    {{0, 0, 1, 0, 0, 0, 0}, &text_Stone, &text_Skull, 8, 12, 11, {}},  // 373
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 8, 12, 11, {}},  // 374
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, 15, 15, {.angle = -90}},  // 375
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, 15, 15, {.angle = -90, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 376
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, 15, 15, {.angle = -90}},  // 377
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 1, 15, 15, {.opacity = 0.6}},  // 378
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, 15, 15, {.opacity = 0.7, .collisions_disabled = true}},  // 379
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, 15, 15, {}},  // 380
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_WoodFrntr, 1, 15, 15, {}},  // 381
    {{0, 0, 0, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 1, 15, 15, {}},  // 382
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, 15, 15, {}},  // 383
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, 15, 15, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 384
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 1, 15, 15, {}},  // 385
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, 15, 15, {}},  // 386
    {{2, 90, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, 15, 15, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 387
    {{1, 85, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, 15, 15, {.angle = 85, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 388
    {{0, 0, 4, 1, 0, 0, 0}, &text_Stone, &text_Pots, 0, 15, 19, {.angle = -35}},  // 389
    {{0, 0, 0, 1, 0, 0, 0}, &text_Steam, &text_Pots, 0, 15, 19, {.opacity = 0.9, .angle = -20}},  // 390
    {{0, -175, 5, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 391
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 392
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 393
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 394
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 395
    {{0, 0, 0, 1, 0, 1, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 396
    {{0, 0, 0, 1, 2, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 397
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 398
    {{0, 0, 1, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 399
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt4, &text_Pots, 0, 15, 19, {}},  // 400
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_Pots, 0, 15, 19, {}},  // 401
    {{0, 0, 2, 0, 0, 1, 0}, &text_Dirt2, &text_Pots, 0, 15, 19, {}},  // 402
    {{0, 0, 2, 2, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 403
    {{0, 0, 3, 1, 0, 0, 0}, &text_Dirt2, &text_Pots, 0, 15, 19, {.wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 404
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 405
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt2, &text_Pots, 0, 15, 19, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 406
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt4, &text_Pots, 0, 15, 19, {}},  // 407
    {{0, 0, 4, 0, 0, 0, 0}, &text_Stone, &text_Pots, 0, 15, 19, {}},  // 408
    {{0, 0, 4, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 409
    {{0, 0, 4, 0, 1, 0, 0}, &text_Dirt2, &text_Pots, 0, 15, 19, {}},  // 410
    {{0, 0, 4, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 411
    {{0, 0, 4, 1, 0, 0, 0}, &text_Stone, &text_Pots, 0, 15, 19, {}},  // 412
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 413
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt2, &text_Pots, 0, 15, 19, {}},  // 414
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt4, &text_Pots, 0, 15, 19, {}},  // 415
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 416
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 417
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt5, &text_Pots, 0, 15, 19, {}},  // 418
    {{0, 0, 5, 2, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 419
    {{0, 0, 6, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 420
    {{0, 0, 6, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 421
    {{0, 0, 7, 0, 1, 0, 0}, &text_Dirt2, &text_Pots, 0, 15, 19, {.wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 422
    {{0, 0, 7, 0, 1, 0, 0}, &text_Dirt2, &text_Pots, 0, 15, 19, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 423
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 424
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt4, &text_Pots, 0, 15, 19, {}},  // 425
    {{0, 0, 8, 0, 0, 0, 0}, &text_Stone, &text_Pots, 0, 15, 19, {}},  // 426
    {{0, 0, 8, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 427
    {{0, 0, 10, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {}},  // 428
    {{0, 0, 4, 1, 0, 0, 0}, &text_Stone, &text_Pots, 0, 15, 19, {.angle = 24.5545}},  // 429
    {{0, 0, 5, 0, 0, 0, 0}, &text_Steam, &text_Pots, 0, 15, 19, {.opacity = 0.9, .angle = 27.9656}},  // 430
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {.angle = 90}},  // 431
    {{1, 90, 5, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {.angle = 90}},  // 432
    {{1, 120, 5, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {.angle = 90}},  // 433
    {{1, 175, 2, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {.angle = 175, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 434
    {{2, 185, 2, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 0, 15, 19, {.angle = 180, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 435
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Pumpkin, 0, 16, 13, {}},  // 436
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Pumpkin, 0, 16, 13, {}},  // 437
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt, &text_Pumpkin, 0, 16, 13, {}},  // 438
    {{0, 0, 0, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 2, 16, 22, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 439
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_Pots, 2, 16, 22, {}},  // 440
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 2, 16, 22, {}},  // 441
    {{0, 0, 4, 0, 1, 0, 0}, &text_Dirt2, &text_Pots, 2, 16, 22, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 442
    {{0, 0, 4, 1, 0, 0, 0}, &text_Dirt2, &text_Pots, 2, 16, 22, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 443
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 2, 16, 22, {}},  // 444
    {{0, 0, 8, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 2, 16, 22, {}},  // 445
    {{0, 0, 8, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 2, 16, 22, {}},  // 446
    {{0, 0, 8, 3, 2, 1, 0}, &text_Dirt, &text_Pots, 2, 16, 22, {}},  // 447
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Pumpkin, 3, 17, 15, {}},  // 448
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_Pumpkin, 3, 17, 15, {}},  // 449
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 3, 18, 18, {.opacity = 0.5}},  // 450
    {{0, -22, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 451
    {{0, -22, 4, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 452
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {}},  // 453
    {{0, 0, 0, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 3, 18, 18, {}},  // 454
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 455
    {{0, 0, 0, 1, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 3, 18, 18, {}},  // 456
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {}},  // 457
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {}},  // 458
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 3, 18, 18, {}},  // 459
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {}},  // 460
};
static_assert(std::size(breakable_configs_261_460) == breakable_configs_261_460_count);

#define BREAKABLE_DEFINE_261_460(k)                                           \
    FrameObject* create_Breakable_##k(double x, double y) {                   \
        return create_breakable(k, x, y);                                     \
    }                                                                         \
    SpriteObject* construct_Breakable_##k(void* slot, double x, double y) {   \
        return construct_breakable(slot, x, y, breakable_configs_261_460[(k) - 261]); \
    }
BREAKABLE_CONFIG_NUMBERS_261_460(BREAKABLE_DEFINE_261_460)
#undef BREAKABLE_DEFINE_261_460
