// Stage43Panel (object type 169): world 4's nine-patch panels, image 5378 cut into 40-pixel left
// and right border columns and a middle, all tiled over the panel's height; the position is the
// top-left corner. One row: width, height (and opacity where it is not 1).
#include <iterator>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"

namespace {

constexpr NinePatchConfig panel(float width, float height, float opacity = 1.0f) {
    return {.type_id = type_Stage43Panel,
            .image_id = 5378,
            .left_margin = 40,
            .right_margin = 40,
            .top_margin = 0,
            .bottom_margin = 0,
            .width = width,
            .height = height,
            .opacity = opacity};
}

const NinePatchConfig panels[] = {
    panel(43, 136, 0.5f),  // 1
    panel(69, 177),  // 2
    panel(73, 253),  // 3
    panel(76, 631),  // 4
    panel(76, 632),  // 5
    panel(77, 394),  // 6
    panel(78, 242),  // 7
    panel(79, 249),  // 8
    panel(81, 251),  // 9
    panel(81, 255),  // 10
    panel(81, 348),  // 11
    panel(81, 616),  // 12
    panel(94, 394),  // 13
    panel(95, 394),  // 14
    panel(96, 288),  // 15
    panel(96, 320),  // 16
    panel(97, 132),  // 17
    panel(105, 394),  // 18
    panel(108, 207),  // 19
    panel(113, 394),  // 20
    panel(115, 87),  // 21
    panel(124, 106),  // 22
    panel(127, 249),  // 23
    panel(128, 99),  // 24
    panel(128, 126),  // 25
    panel(128, 355),  // 26
    panel(129, 394),  // 27
    panel(133, 132),  // 28
    panel(140, 122),  // 29
    panel(141, 197),  // 30
    panel(146, 394),  // 31
    panel(147, 191),  // 32
    panel(151, 456),  // 33
    panel(154, 249),  // 34
    panel(154, 272),  // 35
    panel(156, 394),  // 36
    panel(158, 131),  // 37
    panel(159, 394),  // 38
    panel(162, 150),  // 39
    panel(163, 394),  // 40
    panel(164, 228),  // 41
    panel(174, 85),  // 42
    panel(177, 394),  // 43
    panel(182, 170),  // 44
    panel(184, 192),  // 45
    panel(186, 394),  // 46
    panel(194, 173),  // 47
    panel(194, 263),  // 48
    panel(194, 370),  // 49
    panel(196, 190),  // 50
    panel(218, 832),  // 51
    panel(223, 272),  // 52
    panel(234, 351),  // 53
    panel(247, 421),  // 54
    panel(256, 320),  // 55
    panel(256, 394),  // 56
    panel(274, 364),  // 57
    panel(279, 456),  // 58
    panel(287, 409),  // 59
    panel(302, 447),  // 60
    panel(306, 394),  // 61
    panel(309, 364),  // 62
    panel(310, 364),  // 63
    panel(315, 394),  // 64
    panel(324, 394),  // 65
    panel(346, 310),  // 66
    panel(376, 310),  // 67
    panel(391, 394),  // 68
    panel(401, 158),  // 69
    panel(429, 385),  // 70
    panel(461, 7),  // 71
    panel(471, 256),  // 72
    panel(522, 394),  // 73
    panel(550, 116),  // 74
    panel(558, 394),  // 75
    panel(588, 326),  // 76
    panel(602, 394),  // 77
    panel(631, 616),  // 78
    panel(632, 394),  // 79
    panel(640, 394),  // 80
    panel(694, 547),  // 81
    panel(1007, 394),  // 82
    panel(1056, 124),  // 83
    panel(3227, 394),  // 84
    panel(3734, 86),  // 85
    panel(3734, 394),  // 86
    panel(3928, 121),  // 87
};
static_assert(std::size(panels) == 87);

}  // namespace

#define STAGE43_PANEL(k)                                                  \
    FrameObject* create_Stage43Panel_##k(double x, double y) {            \
        return create_nine_patch_config(panels[(k) - 1], x, y);           \
    }
STAGE43_PANEL(1) STAGE43_PANEL(2) STAGE43_PANEL(3) STAGE43_PANEL(4) STAGE43_PANEL(5) STAGE43_PANEL(6)
STAGE43_PANEL(7) STAGE43_PANEL(8) STAGE43_PANEL(9) STAGE43_PANEL(10) STAGE43_PANEL(11) STAGE43_PANEL(12)
STAGE43_PANEL(13) STAGE43_PANEL(14) STAGE43_PANEL(15) STAGE43_PANEL(16) STAGE43_PANEL(17) STAGE43_PANEL(18)
STAGE43_PANEL(19) STAGE43_PANEL(20) STAGE43_PANEL(21) STAGE43_PANEL(22) STAGE43_PANEL(23) STAGE43_PANEL(24)
STAGE43_PANEL(25) STAGE43_PANEL(26) STAGE43_PANEL(27) STAGE43_PANEL(28) STAGE43_PANEL(29) STAGE43_PANEL(30)
STAGE43_PANEL(31) STAGE43_PANEL(32) STAGE43_PANEL(33) STAGE43_PANEL(34) STAGE43_PANEL(35) STAGE43_PANEL(36)
STAGE43_PANEL(37) STAGE43_PANEL(38) STAGE43_PANEL(39) STAGE43_PANEL(40) STAGE43_PANEL(41) STAGE43_PANEL(42)
STAGE43_PANEL(43) STAGE43_PANEL(44) STAGE43_PANEL(45) STAGE43_PANEL(46) STAGE43_PANEL(47) STAGE43_PANEL(48)
STAGE43_PANEL(49) STAGE43_PANEL(50) STAGE43_PANEL(51) STAGE43_PANEL(52) STAGE43_PANEL(53) STAGE43_PANEL(54)
STAGE43_PANEL(55) STAGE43_PANEL(56) STAGE43_PANEL(57) STAGE43_PANEL(58) STAGE43_PANEL(59) STAGE43_PANEL(60)
STAGE43_PANEL(61) STAGE43_PANEL(62) STAGE43_PANEL(63) STAGE43_PANEL(64) STAGE43_PANEL(65) STAGE43_PANEL(66)
STAGE43_PANEL(67) STAGE43_PANEL(68) STAGE43_PANEL(69) STAGE43_PANEL(70) STAGE43_PANEL(71) STAGE43_PANEL(72)
STAGE43_PANEL(73) STAGE43_PANEL(74) STAGE43_PANEL(75) STAGE43_PANEL(76) STAGE43_PANEL(77) STAGE43_PANEL(78)
STAGE43_PANEL(79) STAGE43_PANEL(80) STAGE43_PANEL(81) STAGE43_PANEL(82) STAGE43_PANEL(83) STAGE43_PANEL(84)
STAGE43_PANEL(85) STAGE43_PANEL(86) STAGE43_PANEL(87)
#undef STAGE43_PANEL
