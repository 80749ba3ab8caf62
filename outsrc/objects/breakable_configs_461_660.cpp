// Configurations 461 to 660 of object type 2, one row per configuration (row k - 461 is
// configuration k), and their creators. The rows are read by the same builder as 1 to 260.
#include "outsrc/objects/breakable_configs_461_660.h"

#include <iterator>

#include "outsrc/strings/text_constants.h"

const BreakableConfig breakable_configs_461_660[breakable_config_count_461_660] = {
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 461
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 3, 18, 18, {}},  // 462
    {{0, 0, 5, 0, 1, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {}},  // 463
    {{2, -22, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 464
    {{2, 10, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 465
    {{2, 24, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 466
    {{2, 40, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, 18, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 467
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, 18, 22, {}},  // 468
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 7, 18, 22, {}},  // 469
    {{0, 0, 0, 0, 0, 0, 666}, &text_Dirt, &text_Skull, 7, 18, 22, {}},  // 470
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt, &text_Skull, 7, 18, 22, {}},  // 471
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, 18, 22, {}},  // 472
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, 18, 22, {}},  // 473
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 7, 18, 22, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 474
    {{0, 0, 2, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 7, 18, 22, {}},  // 475
    {{0, 0, 2, 1, 0, 0, 666}, &text_Dirt, &text_Skull, 7, 18, 22, {}},  // 476
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, 18, 22, {}},  // 477
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 9, 18, 22, {}},  // 478
    {{0, 0, 5, 0, 0, 0, 0}, &text_Stone, &text_Skull, 9, 18, 22, {}},  // 479
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 9, 18, 22, {}},  // 480
    {{0, 0, 0, 0, 0, 0, 666}, &text_Dirt, &text_Skull, 7, 18, 22, {.angle = 90}},  // 481
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, 18, 22, {.angle = 90}},  // 482
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, 18, 22, {.angle = 90}},  // 483
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 11, 20, 20, {}},  // 484
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 11, 20, 20, {}},  // 485
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 11, 20, 20, {}},  // 486
    {{0, 0, 4, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 11, 20, 20, {}},  // 487
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 9, 22, 17, {.collisions_disabled = true}},  // 488
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt5, &text_WoodFrntr, 9, 22, 17, {}},  // 489
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 9, 22, 17, {}},  // 490
    {{1, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 9, 22, 17, {}},  // 491
    {{1, 10, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 9, 22, 17, {}},  // 492
    {{0, 0, 5, 1, 0, 0, 0}, &text_Steam, &text_WoodFrntr, 8, 22, 18, {.opacity = 0.9, .angle = -20.0091}},  // 493
    {{0, 0, 0, 1, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 8, 22, 18, {.angle = -15}},  // 494
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 8, 22, 18, {.opacity = 0.7}},  // 495
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {}},  // 496
    {{0, 0, 0, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 8, 22, 18, {}},  // 497
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {}},  // 498
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 70, .max_fall = 20}},  // 499
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {}},  // 500
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {}},  // 501
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 8, 22, 18, {}},  // 502
    {{0, 0, 4, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 8, 22, 18, {}},  // 503
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {}},  // 504
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 505
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 8, 22, 18, {}},  // 506
    {{0, 0, 5, 0, 1, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {}},  // 507
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 70, .max_fall = 20}},  // 508
    {{0, 0, 6, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {}},  // 509
    {{0, 0, 7, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {}},  // 510
    {{0, 16, 4, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 511
    {{0, 16, 5, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 512
    {{1, -30, 5, 0, 0, 0, 0}, &text_Dirt, &text_Crate, 2, 22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 513
    {{1, 5, 0, 0, 0, 0, 1}, &text_Dirt, &text_Crate, 8, 22, 18, {}},  // 514
    {{1, 5, 5, 0, 0, 0, 0}, &text_Dirt, &text_Crate, 8, 22, 18, {}},  // 515
    {{1, 90, 0, 0, 0, 0, 1}, &text_Dirt, &text_Crate, 8, 22, 18, {}},  // 516
    {{1, 90, 8, 0, 0, 0, 0}, &text_Dirt, &text_Crate, 8, 22, 18, {}},  // 517
    {{1, 270, 5, 0, 0, 0, 0}, &text_Dirt, &text_Crate, 8, 22, 18, {}},  // 518
    {{1, 270, 5, 1, 0, 0, 0}, &text_Dirt, &text_Crate, 8, 22, 18, {}},  // 519
    {{1, 270, 5, 1, 0, 0, 0}, &text_Dirt, &text_Crate, 8, 22, 18, {.sine_active = true}},  // 520
    {{2, -20, 0, 0, 1, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 521
    {{2, -6, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 522
    {{2, -6, 2, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 523
    {{2, 10, 0, 0, 0, 1, 0}, &text_Dirt, &text_WoodFrntr, 8, 22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 524
    {{0, 0, 5, 0, 0, 0, 0}, &text_Steam, &text_WoodFrntr, 8, 22, 18, {.opacity = 0.9, .angle = 22.54}},  // 525
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 5, 22, 20, {.angle = -90}},  // 526
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 1, 22, 20, {.angle = -90}},  // 527
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 1, 22, 20, {}},  // 528
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 5, 22, 20, {}},  // 529
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 12, 22, 20, {}},  // 530
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 1, 22, 20, {.angle = 90}},  // 531
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 12, 22, 20, {.angle = 90}},  // 532
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 1, 22, 20, {.angle = 180}},  // 533
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Parsnip, 0, 24, 34, {}},  // 534
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt, &text_Parsnip, 0, 24, 34, {}},  // 535
    {{0, 0, 1, 0, 1, 0, 0}, &text_Dirt, &text_Parsnip, 0, 24, 34, {}},  // 536
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Parsnip, 0, 24, 34, {}},  // 537
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_Parsnip, 3, 24, 34, {}},  // 538
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Heartroot, 0, 24, 35, {}},  // 539
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Heartroot, 1, 24, 35, {}},  // 540
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Heartroot, 4, 24, 35, {}},  // 541
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Heartroot, 5, 24, 35, {}},  // 542
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_ParsnipBundle, 1, 24, 53, {.sine_active = true}},  // 543
    {{0, 0, 4, 0, 1, 0, 0}, &text_Dirt, &text_ParsnipBundle, 0, 24, 53, {.sine_active = true}},  // 544
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 6, 24, 67, {.sine_active = true}},  // 545
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 12, 26, 21, {.angle = -35}},  // 546
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 12, 26, 21, {}},  // 547
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 12, 26, 21, {}},  // 548
    {{0, 0, 2, 1, 1, 1, 0}, &text_Stone, &text_WoodFrntr, 12, 26, 21, {}},  // 549
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 4, 26, 21, {}},  // 550
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 4, 26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 551
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt, &text_Skull, 4, 26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 552
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 4, 26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 553
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 4, 26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 554
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 4, 26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 555
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt5, &text_Skull, 4, 26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 556
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 4, 26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 557
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 4, 26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 558
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 3, 26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 559
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 3, 26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 560
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 3, 26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 561
    {{0, 0, 0, 2, 0, 1, 0}, &text_Dirt, &text_Skull, 3, 26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 562
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 3, 26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 563
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 3, 26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 564
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt5, &text_Skull, 3, 26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 565
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 3, 26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 566
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 7, 27, 21, {.sine_active = true, .step_enabled = false}},  // 567
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 7, 27, 21, {}},  // 568
    {{0, 0, 0, 0, 0, 1, 0}, &text_Dirt5, &text_WoodFrntr, 5, 29, 21, {.opacity = 0.5}},  // 569
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 5, 29, 21, {.opacity = 0.8}},  // 570
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt, &text_WoodFrntr, 5, 29, 21, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 571
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 2, 30, 15, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 572
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 2, 30, 15, {.angle = 180}},  // 573
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_HeartRoot, 2, 30, 50, {.sine_active = true}},  // 574
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 10, 32, 24, {}},  // 575
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt5, &text_WoodFrntr, 10, 32, 24, {}},  // 576
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 10, 32, 24, {}},  // 577
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 10, 32, 24, {}},  // 578
    {{0, 0, 0, 0, 1, 0, 0}, &text_Stone, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 579
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 580
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt5, &text_Pots, 1, 32, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 581
    {{0, 0, 0, 2, 0, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 582
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 583
    {{0, 0, 2, 2, 0, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 584
    {{0, 0, 3, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 585
    {{0, 0, 4, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 586
    {{0, 0, 4, 0, 0, 1, 0}, &text_Dirt2, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 587
    {{0, 0, 4, 0, 1, 0, 0}, &text_Dirt2, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 588
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 589
    {{0, 0, 5, 0, 0, 0, 0}, &text_Stone, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 590
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 591
    {{0, 0, 5, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 4, 32, 46, {.sine_active = true}},  // 592
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 593
    {{0, 0, 5, 1, 0, 0, 1}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 594
    {{0, 0, 5, 1, 0, 1, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 595
    {{0, 0, 5, 1, 1, 1, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 596
    {{0, 0, 5, 2, 0, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 597
    {{0, 0, 5, 2, 0, 1, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 598
    {{0, 0, 6, 0, 0, 0, 0}, &text_Dirt5, &text_Pots, 1, 32, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 599
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 600
    {{0, 0, 8, 2, 0, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 601
    {{0, 0, 10, 0, 0, 0, 0}, &text_Dirt5, &text_Pots, 1, 32, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 602
    {{0, 0, 10, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 603
    {{0, 0, 10, 2, 1, 1, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 604
    {{0, 0, 16, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 605
    {{0, 0, 16, 2, 1, 0, 0}, &text_Dirt, &text_Pots, 1, 32, 46, {.sine_active = true}},  // 606
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 3, 32, 46, {.sine_active = true}},  // 607
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 3, 32, 46, {.sine_active = true}},  // 608
    {{0, 0, 16, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 3, 32, 46, {.sine_active = true}},  // 609
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {}},  // 610
    {{0, 0, 0, 0, 0, 0, 0}, &text_Stone, &text_CrateStack, 0, 33, 34, {}},  // 611
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {}},  // 612
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {}},  // 613
    {{0, 0, 0, 1, 0, 0, 0}, &text_Stone, &text_CrateStack, 0, 33, 34, {}},  // 614
    {{0, 0, 0, 5, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {}},  // 615
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_CrateStack, 0, 33, 34, {}},  // 616
    {{0, 0, 3, 0, 0, 0, 0}, &text_Stone, &text_CrateStack, 0, 33, 34, {}},  // 617
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {}},  // 618
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 100, .max_fall = 30}},  // 619
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {}},  // 620
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 100, .max_fall = 30}},  // 621
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {}},  // 622
    {{0, 0, 5, 1, 1, 0, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {}},  // 623
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt2, &text_CrateStack, 0, 33, 34, {}},  // 624
    {{0, 16, 6, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, 33, 34, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 625
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 1, 36, 36, {}},  // 626
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_CrateStack, 1, 36, 36, {}},  // 627
    {{0, 0, 4, 0, 1, 0, 0}, &text_Dirt, &text_CrateStack, 1, 36, 36, {}},  // 628
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 1, 36, 36, {}},  // 629
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_OreBarrel, 0, 37, 24, {}},  // 630
    {{0, 0, 2, 1, 0, 0, 0}, &text_Stone, &text_Orebarrel, 0, 37, 24, {}},  // 631
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt, &text_OreBarrel, 0, 37, 24, {}},  // 632
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_Orebarrel, 0, 37, 24, {}},  // 633
    {{0, 0, 6, 0, 0, 0, 0}, &text_Dirt, &text_OreBarrel, 0, 37, 24, {}},  // 634
    {{0, 0, 6, 0, 0, 0, 0}, &text_Dirt, &text_Orebarrel, 0, 37, 24, {}},  // 635
    {{0, 0, 6, 0, 0, 0, 0}, &text_Stone, &text_Orebarrel, 0, 37, 24, {}},  // 636
    {{0, 0, 6, 3, 2, 1, 0}, &text_Dirt, &text_Orebarrel, 0, 37, 24, {}},  // 637
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_OreBarrel, 1, 37, 29, {}},  // 638
    {{0, 0, 2, 0, 0, 1, 0}, &text_Dirt2, &text_OreBarrel, 1, 37, 29, {}},  // 639
    {{0, 0, 4, 1, 0, 0, 0}, &text_Dirt2, &text_OreBarrel, 1, 37, 29, {.wave_movement = wave_moves_x, .period_offset = 3, .period_offset_random = 0, .magnitude_random = 0}},  // 640
    {{0, 0, 4, 1, 0, 0, 0}, &text_Dirt2, &text_OreBarrel, 1, 37, 29, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset = 1, .period_offset_random = 0, .magnitude_random = 0}},  // 641
    {{0, 0, 4, 1, 0, 0, 0}, &text_Dirt2, &text_OreBarrel, 1, 37, 29, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset = 3, .period_offset_random = 0, .magnitude_random = 0}},  // 642
    {{0, 0, 5, 0, 0, 0, 0}, &text_Stone, &text_OreBarrel, 1, 37, 29, {}},  // 643
    {{0, 0, 6, 0, 0, 0, 0}, &text_Stone, &text_OreBarrel, 1, 37, 29, {}},  // 644
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_HeartRoot, 3, 38, 20, {}},  // 645
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 38, 23, {.opacity = 0.5, .visible = false}},  // 646
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_ParsnipBundle, 2, 42, 29, {}},  // 647
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_ParsnipBundle, 2, 42, 29, {}},  // 648
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_ParsnipBundle, 2, 42, 29, {}},  // 649
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_ParsnipBundle, 2, 42, 29, {}},  // 650
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 53, 23, {.opacity = 0.5, .visible = false}},  // 651
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 64, 18, {.opacity = 0.5, .angle = -90, .visible = false}},  // 652
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 76, 18, {.opacity = 0.5, .angle = 90, .visible = false}},  // 653
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 77, 18, {.opacity = 0.5, .angle = -90, .visible = false}},  // 654
    {{0, 0, 0, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 8, 77, 18, {.opacity = 0.5, .angle = -90, .visible = false}},  // 655
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 105, 18, {.opacity = 0.5, .angle = -112.8942, .visible = false}},  // 656
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 105, 18, {.opacity = 0.5, .angle = -90, .visible = false}},  // 657
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 105, 18, {.opacity = 0.5, .visible = false}},  // 658
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 8, 105, 18, {.opacity = 0.5, .visible = false}},  // 659
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, 105, 18, {.opacity = 0.5, .angle = 90, .visible = false}},  // 660
};
static_assert(std::size(breakable_configs_461_660) == breakable_config_count_461_660);

const BreakableConfig& breakable_config_461_660(uint32_t k) {
    return breakable_configs_461_660[k - breakable_config_first_461_660];
}

namespace {

FrameObject* create_from_row(const BreakableConfig& row, double x, double y) {
    void* slot = sprite_pool().take();
    try {
        return construct_breakable(slot, x, y, row);
    } catch (...) {
        // A configuration that fails to build gives its slot back rather than losing it.
        sprite_pool().give_back(slot);
        throw;
    }
}

}  // namespace

#define BREAKABLE_DEFINE(k)                                                        \
    FrameObject* create_Breakable_##k(double x, double y) {                        \
        return create_from_row(breakable_config_461_660(k), x, y);                 \
    }                                                                              \
    SpriteObject* construct_Breakable_##k(void* slot, double x, double y) {        \
        return construct_breakable(slot, x, y, breakable_config_461_660(k));       \
    }
BREAKABLE_CONFIG_NUMBERS_461_660(BREAKABLE_DEFINE)
#undef BREAKABLE_DEFINE
