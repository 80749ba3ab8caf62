// Object types 429 and 447 to 453 as rows. Elevator: the lift the Global sheet's mechanism events
// run (number 3 its speed, 0.3). MenuFrame: the frame the in-game menus open and close in.
// MainMenuPlatform: the main menu's solid ledge that falls when its scene says (slot 1 a small
// bob, slot 2 a rotate at rest). Splash: the one-shot splash of water, soup and lava.
// QuimboActor: the hero as an actor of scripted scenes, invisible until shown, its platform
// mover off.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_391_455.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float whole[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define F(id, d) {id, 8, 0, d, nullptr, whole}
const AnimationFrame menu_frames_0[] = {F(2990, 0.5f), F(2991, 0.5f), F(2992, 0.5f), F(2993, 0.5f),
    F(2994, 0.5f), F(2995, 1.0f), F(2996, 0.5f), F(2997, 0.5f), F(2998, 1.0f), F(2999, 1.0f),
    F(3000, 1.0f), F(3001, 1.0f)};
const AnimationFrame menu_frames_1[] = {F(2998, 1.0f), F(2997, 1.0f), F(2996, 1.0f), F(2994, 1.0f),
    F(2992, 1.0f), F(2990, 1.0f), F(304, 1.0f)};
const AnimationFrame menu_frames_2[] = {F(2990, 0.5f), F(2991, 0.5f), F(2992, 0.5f), F(3180, 0.5f),
    F(3181, 0.5f), F(3182, 1.0f), F(3183, 1.0f), F(3184, 1.0f), F(3185, 1.0f)};
const AnimationFrame menu_frames_3[] = {F(3186, 0.5f), F(2993, 0.5f), F(2992, 0.5f), F(2991, 0.5f),
    F(2990, 0.5f), F(3008, 1.0f)};
const AnimationFrame menu_frames_4[] = {F(2990, 0.5f), F(3009, 0.5f), F(3010, 0.5f), F(3011, 0.5f),
    F(3012, 1.0f), F(3013, 1.0f), F(3014, 1.0f), F(3015, 1.0f)};
const AnimationFrame menu_frames_5[] = {F(3016, 0.5f), F(2992, 0.5f), F(2991, 0.5f), F(2990, 0.5f),
    F(3008, 1.0f)};
const AnimationFrame menu_frames_6[] = {F(3017, 1.0f), F(3018, 1.0f), F(3019, 1.0f)};
const AnimationFrame menu_frames_7[] = {F(3020, 1.0f), F(3021, 1.0f), F(3022, 1.0f)};
const AnimationEntry menu_animations[] = {
    {"Open", 0, 10.0f, -1, 9, 12, menu_frames_0},
    {"Close", 0, 20.0f, 1, 0, 7, menu_frames_1},
    {"Open2", 0, 10.0f, -1, 6, 9, menu_frames_2},
    {"Close2", 0, 20.0f, 1, 0, 6, menu_frames_3},
    {"Open3", 0, 10.0f, -1, 6, 8, menu_frames_4},
    {"Close3", 0, 20.0f, 1, 0, 5, menu_frames_5},
    {"Idle", 0, 10.0f, -1, 0, 3, menu_frames_6},
    {"IdleLarge", 0, 10.0f, -1, 0, 3, menu_frames_7}};
const AnimationFrame platform_frames_0[] = {F(5294, 1.0f)};
const AnimationFrame platform_frames_1[] = {F(5295, 2.0f), F(5296, 1.0f), F(5297, 1.0f), F(5298, 1.0f),
    F(5299, 1.0f), F(5300, 1.0f), F(5301, 1.0f), F(5302, 1.0f), F(5303, 1.0f), F(5304, 1.0f),
    F(5305, 1.0f), F(5304, 1.0f), F(5306, 1.0f), F(5307, 1.0f), F(5304, 1.0f)};
const AnimationEntry platform_animations[] = {
    {"Collision", 0, 0.0f, 1, 0, 1, platform_frames_0},
    {"Fall", 0, 9.0f, -1, 10, 15, platform_frames_1}};
const AnimationFrame splash_frames_0[] = {F(8137, 1.0f), F(8138, 0.5f), F(8139, 0.5f), F(8140, 1.5f),
    F(8141, 1.5f), F(8142, 1.0f), F(8143, 1.0f), F(8144, 1.0f), F(8145, 1.0f), F(8146, 1.0f),
    F(8147, 1.0f), F(8148, 1.0f), F(8149, 1.0f), F(8150, 1.0f), F(8151, 1.0f), F(8152, 1.0f)};
const AnimationFrame splash_frames_1[] = {F(8153, 1.0f), F(8154, 1.0f), F(8155, 1.0f), F(8156, 1.0f),
    F(8157, 1.0f), F(8158, 1.0f), F(8159, 1.0f), F(8160, 1.0f), F(8161, 1.0f), F(8162, 1.0f),
    F(8163, 1.0f)};
const AnimationFrame splash_frames_2[] = {F(8164, 1.0f), F(8165, 0.5f), F(8166, 0.5f), F(8167, 1.5f),
    F(8168, 1.5f), F(8169, 1.0f), F(8170, 1.0f), F(8171, 1.0f), F(8172, 1.0f), F(8173, 1.0f),
    F(8174, 1.0f)};
const AnimationFrame splash_frames_3[] = {F(8175, 1.0f), F(8176, 0.5f), F(8177, 0.5f), F(8178, 1.5f),
    F(8179, 1.5f), F(8180, 1.0f), F(8181, 1.0f), F(8182, 1.0f), F(8183, 1.0f), F(8184, 1.0f),
    F(8185, 1.0f), F(8186, 1.0f), F(8187, 1.0f), F(8188, 1.0f), F(8189, 1.0f)};
const AnimationFrame splash_frames_4[] = {F(8190, 1.0f), F(8191, 0.5f), F(8192, 0.5f), F(8193, 1.5f),
    F(8194, 1.5f), F(8195, 1.0f), F(8196, 1.0f), F(8197, 1.0f), F(8198, 1.0f), F(8199, 1.0f),
    F(8200, 1.0f), F(8201, 1.0f), F(8202, 1.0f)};
const AnimationFrame splash_frames_5[] = {F(8203, 1.0f), F(8204, 1.0f), F(8205, 1.0f), F(8206, 1.0f),
    F(8207, 1.0f), F(8208, 1.0f), F(8209, 1.0f), F(8210, 1.0f), F(8211, 1.0f), F(8212, 1.0f)};
const AnimationEntry splash_animations[] = {
    {"Default", 0, 20.0f, 1, 0, 16, splash_frames_0},
    {"Angled", 0, 20.0f, 1, 0, 11, splash_frames_1},
    {"Small", 0, 20.0f, 1, 0, 11, splash_frames_2},
    {"Soup", 0, 20.0f, 1, 0, 15, splash_frames_3},
    {"Soup2", 0, 20.0f, 1, 0, 13, splash_frames_4},
    {"AngledLava", 0, 20.0f, 1, 0, 10, splash_frames_5}};
const AnimationFrame elevator_frames_0[] = {F(2050, 1.0f)};
const AnimationFrame elevator_frames_1[] = {F(2050, 1.0f), F(2051, 1.0f), F(2052, 1.0f), F(2053, 1.0f),
    F(2050, 1.0f), F(2054, 1.0f), F(2052, 1.0f), F(2055, 1.0f)};
const AnimationFrame elevator_frames_2[] = {F(2055, 1.0f), F(2052, 1.0f), F(2054, 1.0f), F(2050, 1.0f),
    F(2053, 1.0f), F(2052, 1.0f), F(2051, 1.0f), F(2050, 1.0f)};
const AnimationEntry elevator_animations[] = {
    {"Stop", 0, 32.0f, -1, 0, 1, elevator_frames_0},
    {"On", 0, 32.0f, -1, 0, 8, elevator_frames_1},
    {"Reverse", 0, 32.0f, -1, 0, 8, elevator_frames_2}};

const int32_t point_1[] = {17};            // "imagepoint 1"
const int32_t point_1_hair[] = {17, 3};    // "imagepoint 1", "hair"
const int32_t points_1_2[] = {17, 18};     // "imagepoint 1", "imagepoint 2"
#define P1(id, d) {id, 8, 1, d, point_1, whole}
#define PH(id, d) {id, 8, 2, d, point_1_hair, whole}
#define P2(id, d) {id, 8, 2, d, points_1_2, whole}
const AnimationFrame actor_frames_0[] = {F(1791, 1.0f), F(1792, 1.0f), F(1793, 1.0f), P1(1794, 1.0f),
    P1(1795, 1.0f), P1(1796, 1.0f), P1(1797, 1.0f), P1(1798, 1.0f), P1(1799, 1.0f), P1(1800, 1.0f),
    P1(1801, 1.0f), P1(1802, 1.0f), P1(1803, 1.0f)};
const AnimationFrame actor_frames_1[] = {P1(1803, 1.0f), P1(1804, 1.0f), P1(1805, 1.0f),
    P1(1806, 1.0f)};
const AnimationFrame actor_frames_2[] = {F(1807, 1.0f), F(1808, 1.0f), F(1807, 1.0f), F(1809, 1.0f),
    F(1807, 1.0f), F(1810, 1.0f), F(1811, 1.0f), F(1812, 1.0f), F(1813, 1.0f), F(1814, 1.0f),
    F(1815, 1.0f), F(1816, 2.0f), F(1817, 1.0f), F(1818, 1.0f), F(1819, 1.0f), F(1820, 1.0f),
    F(1821, 1.0f), F(1822, 1.0f), F(1823, 1.0f), F(1824, 1.0f), F(1825, 2.0f), F(1826, 1.0f),
    F(1827, 1.0f), F(1828, 1.0f), F(1829, 1.0f), F(1830, 1.0f), F(1831, 1.0f), F(1832, 1.0f),
    F(1833, 1.0f), F(1834, 1.0f), F(1835, 2.0f), F(1836, 2.0f), F(1837, 1.0f), F(1838, 1.0f),
    F(1839, 1.0f), F(1840, 1.0f), F(1841, 1.0f), F(1842, 1.0f)};
const AnimationFrame actor_frames_3[] = {P1(1843, 1.0f), P1(1844, 1.0f), P1(1845, 1.0f),
    P1(1846, 1.0f)};
const AnimationFrame actor_frames_4[] = {P1(1847, 1.0f), P1(1848, 1.0f), P1(1849, 1.0f),
    P1(1850, 1.0f), P1(1851, 1.0f), P1(1852, 1.0f), P1(1853, 1.0f), P1(1854, 1.0f), P1(1855, 1.0f),
    P1(1852, 1.0f), P1(1853, 1.0f)};
const AnimationFrame actor_frames_5[] = {P1(1856, 1.0f), P1(1857, 1.0f), P1(1858, 1.0f),
    P1(1859, 1.0f), P1(1860, 1.0f), P1(1861, 1.0f), P1(1862, 1.0f), P1(1863, 1.0f)};
const AnimationFrame actor_frames_6[] = {PH(1864, 2.0f), PH(1865, 2.0f), PH(1866, 4.0f),
    PH(1867, 2.0f), PH(1868, 1.0f), PH(1869, 1.0f)};
const AnimationFrame actor_frames_7[] = {P1(1870, 1.0f), P1(1871, 1.0f), P1(1872, 1.0f),
    P1(1873, 1.0f)};
const AnimationFrame actor_frames_8[] = {P1(1874, 1.0f), P1(1875, 1.0f), P1(1876, 1.0f)};
const AnimationFrame actor_frames_9[] = {P1(1877, 2.0f), P1(1878, 1.0f), P1(1879, 1.0f)};
const AnimationFrame actor_frames_10[] = {P1(1880, 1.0f), P1(1881, 1.0f), P1(1882, 1.0f),
    P1(1883, 1.0f)};
const AnimationFrame actor_frames_11[] = {P1(1884, 1.0f), P1(1885, 1.0f), P1(1886, 1.0f),
    P1(1887, 1.0f)};
const AnimationFrame actor_frames_12[] = {P1(1888, 1.0f), P1(1889, 1.0f), P1(1890, 1.0f),
    P1(1891, 1.0f)};
const AnimationFrame actor_frames_13[] = {P1(1892, 1.0f), P1(1893, 1.0f), P1(1894, 1.0f),
    P1(1895, 1.0f), P1(1896, 1.0f), P1(1897, 1.0f), P1(1898, 1.0f), P1(1899, 1.0f)};
const AnimationFrame actor_frames_14[] = {P1(1900, 1.0f), P1(1901, 1.0f), P1(1902, 1.0f),
    P1(1903, 1.0f)};
const AnimationFrame actor_frames_15[] = {P1(1904, 1.0f), P1(1905, 1.0f), P1(1906, 1.0f),
    P1(1907, 1.0f)};
const AnimationFrame actor_frames_16[] = {P1(1908, 1.0f), P1(1909, 1.0f), P1(1910, 1.0f)};
const AnimationFrame actor_frames_17[] = {P1(1911, 4.0f), P1(1912, 2.0f), P1(1913, 1.0f),
    P1(1914, 1.0f), P1(1915, 2.0f)};
const AnimationFrame actor_frames_18[] = {P1(1916, 1.0f), P1(1917, 1.0f), P1(1918, 1.0f),
    P1(1919, 1.0f)};
const AnimationFrame actor_frames_19[] = {P1(1920, 1.0f), P1(1921, 1.0f), P1(1922, 1.0f)};
const AnimationFrame actor_frames_20[] = {P1(1923, 1.0f), P1(1924, 1.0f), P1(1925, 1.0f),
    P1(1926, 1.0f)};
const AnimationFrame actor_frames_21[] = {P1(1927, 1.0f), P1(1928, 1.0f), P1(1929, 1.0f),
    P1(1930, 1.0f)};
const AnimationFrame actor_frames_22[] = {P1(1931, 1.0f), P1(1932, 1.0f), P1(1933, 2.0f),
    P1(1934, 2.0f), P1(1935, 2.0f), P1(1936, 1.0f), P1(1937, 2.0f), P1(1938, 1.0f), P1(1939, 1.0f),
    P1(1940, 1.0f), P1(1941, 1.0f), P1(1942, 1.0f), P1(1943, 1.0f), P1(1944, 1.0f)};
const AnimationFrame actor_frames_23[] = {P1(1945, 4.0f), P1(1946, 2.0f), P1(1947, 1.0f),
    P1(1948, 1.0f), P1(1949, 2.0f), P1(1950, 1.0f), P1(1951, 2.0f), P1(1952, 1.0f), P1(1953, 2.0f),
    P1(1954, 2.0f), P1(1955, 2.0f), P1(1956, 2.0f)};
const AnimationFrame actor_frames_24[] = {P2(1957, 1.0f), P2(1958, 1.0f), P2(1959, 2.0f),
    P2(1960, 2.0f), P2(1961, 2.0f), P2(1962, 2.0f), P2(1963, 1.0f), P2(1964, 1.0f), P2(1965, 1.0f),
    P2(1966, 1.0f)};
const AnimationFrame actor_frames_25[] = {P2(1967, 3.0f), P2(1968, 2.0f), P2(1969, 1.0f),
    P2(1970, 3.0f), P2(1971, 1.0f), P2(1972, 2.0f), P2(1973, 2.0f), P2(1974, 2.0f), P2(1975, 2.0f),
    P2(1976, 2.0f), P2(1977, 2.0f), P2(1978, 2.0f), P2(1979, 2.0f), P2(1980, 2.0f), P2(1981, 2.0f),
    P2(1982, 2.0f), P2(1983, 2.0f), P2(1984, 2.0f)};
const AnimationFrame actor_frames_26[] = {P2(1985, 1.0f), P2(1986, 1.0f), P2(1987, 1.0f),
    P2(1988, 1.0f)};
const AnimationFrame actor_frames_27[] = {P1(1989, 1.0f), P1(1990, 1.0f), P1(1991, 1.0f),
    P1(1992, 1.0f), P1(1993, 1.0f), P1(1992, 1.0f), P1(1991, 1.0f), P1(1990, 1.0f)};
const AnimationFrame actor_frames_28[] = {P1(1994, 1.0f), P1(1995, 1.0f), P1(1996, 1.0f),
    P1(1997, 1.0f), P1(1998, 1.0f), P1(1999, 1.0f), P1(2000, 1.0f), P1(2001, 1.0f), P1(2002, 1.0f),
    P1(2003, 1.0f), P1(2004, 1.0f), P1(2005, 1.0f), P1(2006, 1.0f), P1(2007, 1.0f), P1(2008, 1.0f),
    P1(2009, 1.0f)};
const AnimationFrame actor_frames_29[] = {PH(2010, 1.0f), PH(2011, 1.0f), PH(2012, 1.0f),
    PH(2013, 1.0f), PH(2014, 1.0f), PH(2015, 1.0f), PH(2016, 1.0f), PH(2017, 1.0f)};
const AnimationFrame actor_frames_30[] = {PH(2018, 2.0f), PH(2019, 2.0f), PH(1866, 4.0f),
    PH(2020, 2.0f), PH(2021, 1.0f), PH(2022, 1.0f)};
const AnimationFrame actor_frames_31[] = {PH(2023, 1.0f), PH(2024, 1.0f), PH(2025, 1.0f),
    PH(2026, 1.0f), PH(2027, 1.0f), PH(2028, 1.0f), PH(2029, 1.0f), PH(2030, 1.0f)};
const AnimationFrame actor_frames_32[] = {PH(2031, 1.0f), PH(2032, 1.0f), PH(2033, 1.0f),
    PH(2034, 1.0f), PH(2035, 1.0f), PH(2036, 1.0f), PH(2037, 3.0f), PH(2038, 1.0f), PH(2039, 1.0f),
    PH(2040, 1.0f), PH(2041, 1.0f), PH(2042, 1.0f), PH(2043, 1.0f), PH(2044, 1.0f)};
const AnimationFrame actor_frames_33[] = {PH(2045, 1.0f), PH(2046, 1.0f), PH(2047, 1.0f),
    PH(2048, 1.0f), PH(2049, 1.0f)};
const AnimationEntry actor_animations[] = {
    {"washup", 0, 8.0f, 1, 0, 13, actor_frames_0},
    {"Sleep", 0, 8.0f, -1, 0, 4, actor_frames_1},
    {"Stand", 0, 8.0f, 1, 0, 38, actor_frames_2},
    {"IdleHands", 0, 8.0f, -1, 0, 4, actor_frames_3},
    {"Shock", 0, 8.0f, 1, 0, 11, actor_frames_4},
    {"RunHands", 0, 16.0f, -1, 0, 8, actor_frames_5},
    {"Stumble", 0, 16.0f, 1, 0, 6, actor_frames_6},
    {"ShockFall", 0, 8.0f, 1, 0, 4, actor_frames_7},
    {"FallHands", 0, 16.0f, -1, 0, 3, actor_frames_8},
    {"LandHands", 0, 12.0f, 1, 0, 3, actor_frames_9},
    {"Idle", 0, 8.0f, -1, 0, 4, actor_frames_10},
    {"IdleUp", 0, 8.0f, -1, 0, 4, actor_frames_11},
    {"IdleDown", 0, 8.0f, -1, 0, 4, actor_frames_12},
    {"Run", 0, 16.0f, -1, 0, 8, actor_frames_13},
    {"Drill", 0, 24.0f, -1, 0, 4, actor_frames_14},
    {"Jump", 0, 8.0f, 1, 0, 4, actor_frames_15},
    {"Fall", 0, 16.0f, -1, 0, 3, actor_frames_16},
    {"CrusherLand", 0, 16.0f, 1, 0, 5, actor_frames_17},
    {"Socket", 0, 16.0f, -1, 0, 4, actor_frames_18},
    {"Float", 0, 16.0f, -1, 0, 3, actor_frames_19},
    {"Hang", 0, 8.0f, -1, 0, 4, actor_frames_20},
    {"Swing", 0, 16.0f, -1, 0, 4, actor_frames_21},
    {"Gesture", 0, 16.0f, 1, 0, 14, actor_frames_22},
    {"Intro0", 0, 16.0f, 1, 0, 12, actor_frames_23},
    {"Intro1", 0, 16.0f, 1, 0, 10, actor_frames_24},
    {"Outro0", 0, 16.0f, 1, 0, 18, actor_frames_25},
    {"Outro1", 0, 8.0f, -1, 0, 4, actor_frames_26},
    {"DrillFlip", 0, 16.0f, 1, 0, 8, actor_frames_27},
    {"DrillSpin", 0, 16.0f, -1, 0, 16, actor_frames_28},
    {"PalaceRunHands", 0, 16.0f, -1, 0, 8, actor_frames_29},
    {"PalaceStumble", 0, 16.0f, 1, 0, 6, actor_frames_30},
    {"PalaceFreakout", 0, 8.0f, 1, 0, 8, actor_frames_31},
    {"PalaceFreakout2", 0, 8.0f, 1, 0, 14, actor_frames_32},
    {"PalaceFreakout3", 0, 8.0f, -1, 0, 5, actor_frames_33}};
#undef P1
#undef PH
#undef P2
#undef F
static_assert(std::size(menu_animations) == 8 && std::size(platform_animations) == 2);
static_assert(std::size(splash_animations) == 6 && std::size(elevator_animations) == 3);
static_assert(std::size(actor_animations) == 34);

const BehaviourSlot pin_slot[] = {{SlotKind::pin}};
const double elevator_numbers[] = {0, 0, 0, 0.3};

const SolidSettings ledge_solid = {};
const WaveSettings ledge_bob = {.movement = 1, .period = 1, .magnitude = 0.1};
const RotateSettings ledge_rotate = {.speed = 0};
const BehaviourSlot ledge_slots[] = {
    {SlotKind::solid, &ledge_solid}, {SlotKind::wave, &ledge_bob}, {SlotKind::rotate, &ledge_rotate}};

const int32_t quimbo_forms[] = {family_QuimboForms, 0};
const double actor_numbers[] = {0, 0, 0, 1, 0};
// Effects at chain positions 0 to 3, seven parameters each: a colour pair given twice and 0.01.
#define RECOLOUR(pos, a, b, c)                                                                 \
    {(0 << 16) | pos, a}, {(1 << 16) | pos, b}, {(2 << 16) | pos, c}, {(3 << 16) | pos, a},   \
        {(4 << 16) | pos, b}, {(5 << 16) | pos, c}, {(6 << 16) | pos, 0.01}
const SpriteEffectParam actor_effects[] = {RECOLOUR(0, 8, 216, 217), RECOLOUR(1, 23, 90, 94),
                                           RECOLOUR(2, 119, 157, 53), RECOLOUR(3, 85, 114, 37)};
#undef RECOLOUR
static_assert(std::size(actor_effects) == 28);
const PlatformSettings actor_platform = {.max_speed = 120, .acceleration = 1500, .deceleration = 1500,
                                         .jump_strength = 650, .gravity = 700, .max_fall_speed = 500,
                                         .enabled = false,
                                         .on_landed = platform_trigger<on_landed_QuimboActor>};
const BehaviourSlot actor_slots[] = {{SlotKind::platform, &actor_platform}};
void actor_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_QuimboActor(*f, *s);
}

}  // namespace

const SpriteTypeInfo Elevator_type_info = {type_Elevator, 3, elevator_animations};
const SpriteTypeInfo MenuFrame_type_info = {type_MenuFrame, 8, menu_animations};
const SpriteTypeInfo MainMenuPlatform_type_info = {type_MainMenuPlatform, 2, platform_animations};
const SpriteTypeInfo Splash_type_info = {type_Splash, 6, splash_animations};
const SpriteTypeInfo QuimboActor_type_info = {type_QuimboActor, 34, actor_animations, quimbo_forms};

// "Default" names no animation of the lift: it stands on "Stop".
const SpriteConfig Elevator_configs[Elevator_config_count] = {
    {.type = &Elevator_type_info, .animation = &text_Default, .width = 26, .height = 24, .number_count = 4,
     .numbers = elevator_numbers, .behaviour_count = 1, .behaviours = pin_slot},  // 1
};
// Frame 11 is past "Open2"'s last: it starts on frame 8 and loops over 6 to 8. Numbers 0 to 7 and
// text 0 all start empty.
const SpriteConfig MenuFrame_configs[MenuFrame_config_count] = {
    {.type = &MenuFrame_type_info, .animation = &text_Open2, .frame = 11, .width = 253, .height = 95},  // 1
};
// "Default" names no animation: the ledge starts on "Collision", stopped.
const SpriteConfig MainMenuPlatform_configs[MainMenuPlatform_config_count] = {
    {.type = &MainMenuPlatform_type_info, .animation = &text_Default, .width = 293, .height = 53,
     .behaviour_count = 3, .behaviours = ledge_slots},  // 1
};
const SpriteConfig Splash_configs[Splash_config_count] = {
    {.type = &Splash_type_info, .animation = &text_Default, .width = 30, .height = 41},  // 1
};
#define ACTOR(anim, w, h)                                                                        \
    {.type = &QuimboActor_type_info, .animation = &anim, .width = w, .height = h, .visible = false,  \
     .effect_bits = 112, .effect_param_count = 28, .effect_params = actor_effects, .number_count = 5, \
     .numbers = actor_numbers, .on_frame_changed = actor_frame_changed, .behaviour_count = 1,       \
     .behaviours = actor_slots}
const SpriteConfig QuimboActor_configs[QuimboActor_config_count] = {
    ACTOR(text_Idle, 28, 28),    // 1
    ACTOR(text_Washup, 64, 48),  // 2: finds "washup", names compare without case
};
#undef ACTOR
