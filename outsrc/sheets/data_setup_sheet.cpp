// The "DataSetup" start-of-layout block. Rows are ensure-key events: each key is added to every
// dictionary of the type that lacks it, in row order; a present key keeps its value whatever its
// kind.
#include "outsrc/sheets/data_setup_sheet.h"

#include <iterator>

#include "outsrc/objects/object_types.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "services/dictionary/dictionary_object.h"

namespace {

// One default: a number, or a text when `text` is set.
struct DefaultKey {
    const RuntimeString* key;
    int32_t number;
    const RuntimeString* text = nullptr;
};

// Keyboard defaults are Windows virtual-key codes, pad defaults the runtime's button numbers.
const DefaultKey settings_defaults[] = {
    {&text_CurrentSlot, 1},
    {&text_Slot1Name, 0, &text_New_Game},
    {&text_Slot1Time, 0},
    {&text_Slot1Gold, 0},
    {&text_Slot1Skulls, 0},
    {&text_Slot1Percent, 0},
    {&text_Slot2Name, 0, &text_New_Game},
    {&text_Slot2Time, 0},
    {&text_Slot2Gold, 0},
    {&text_Slot2Skulls, 0},
    {&text_Slot2Percent, 0},
    {&text_Slot3Name, 0, &text_New_Game},
    {&text_Slot3Time, 0},
    {&text_Slot3Gold, 0},
    {&text_Slot3Skulls, 0},
    {&text_Slot3Percent, 0},
    {&text_CurrentHair, 0},
    {&text_CurrentCloak, 0},
    {&text_OptLanguage, 0},
    {&text_OptResMode, 2},
    {&text_OptDisplay, 1},
    {&text_OptVolSFX, 0},  // dB subtracted from every sound effect
    {&text_OptVolBGM, 0},  // dB subtracted from the music
    {&text_OptScreenshake, 1},
    {&text_OptVibe, 1},
    {&text_OptGameSpeed, 1},
    {&text_OptMashSwitch, 0},
    {&text_OptButtonType, 0},
    {&text_KbUp, 87},       // W
    {&text_KbDown, 83},     // S
    {&text_KbLeft, 65},     // A
    {&text_KbRight, 68},    // D
    {&text_KbGrapple, 74},  // J
    {&text_KbJump, 32},     // Space
    {&text_KbDrill, 75},    // K
    {&text_KbPause, 27},    // Escape
    {&text_KbConfirm, 32},  // Space, shared with jump
    {&text_KbCancel, 76},   // L
    {&text_GpUp, 12},       // d-pad up
    {&text_GpDown, 13},
    {&text_GpLeft, 14},
    {&text_GpRight, 15},
    {&text_GpJump, 0},      // bottom face button
    {&text_GpDrill, 7},     // right trigger
    {&text_GpGrapple, 2},   // left face button
    {&text_GpCancel, 1},    // right face button
};
static_assert(std::size(settings_defaults) == 46);

template <size_t N>
void ensure_keys(Frames& f, int32_t type_id, const DefaultKey (&rows)[N]) {
    for (const DefaultKey& row : rows) {
        Pick lacking(f, type_id);
        if (!lacking.where([&](FrameObject& o) {
                return !static_cast<DictionaryObject&>(o).has_key(*row.key);
            })) {
            continue;
        }
        lacking.each([&](FrameObject& o) {
            auto& d = static_cast<DictionaryObject&>(o);
            if (row.text != nullptr) {
                d.add_key_string(*row.key, *row.text);
            } else {
                d.add_key_int(*row.key, row.number);
            }
        });
    }
}

// ---- SaveDictionary ---------------------------------------------------------------------------

const DefaultKey progress_defaults[] = {
    {&text_GoldTotal, 0},
    {&text_SkullTotal, 0},
    {&text_SkullCompletion, 0},
    {&text_TimeTotal, 0},
    {&text_Completion, 0},
    {&text_MapPosition, 0},
    {&text_GoldKeyTotal, 0},
    {&text_GoldKey1, 0},
    {&text_GoldKey2, 0},
    {&text_GoldKey3, 0},
    {&text_GoldKey4, 0},
    {&text_GoldKey5, 0},
    {&text_RestartHealth, 4},  // the one counter that does not start at 0
};
static_assert(std::size(progress_defaults) == 13);

// One medal level: its three par times (gold fastest) and the three stickers they win. Gold and
// bronze prizes are picture stickers, silver prizes music stickers.
struct MedalLevel {
    const RuntimeString* par_keys[3];    // gold, silver, bronze
    int32_t pars[3];
    const RuntimeString* prize_keys[3];  // gold, silver, bronze
    const RuntimeString* prizes[3];
    bool pars_always_written;  // the pars are put back at every layout start
};

#define MEDAL_LEVEL(level, gold, silver, bronze, gold_prize, silver_prize, bronze_prize, always) \
    {{&text_##level##GoldPar, &text_##level##SilverPar, &text_##level##BronzePar},                \
     {gold, silver, bronze},                                                                    \
     {&text_##level##GPrize, &text_##level##SPrize, &text_##level##BPrize},                       \
     {&text_##gold_prize, &text_##silver_prize, &text_##bronze_prize},                            \
     always}

const MedalLevel medal_levels[] = {
    MEDAL_LEVEL(1_1, 95, 110, 130, Sticker9, StickerBGM001, Sticker12, true),
    MEDAL_LEVEL(1_2, 95, 110, 130, Sticker63, StickerBGM002, Sticker13, true),
    MEDAL_LEVEL(1_3, 140, 150, 165, Sticker20, StickerBGM003, Sticker67, false),
    MEDAL_LEVEL(1_A, 100, 110, 130, Sticker6, StickerBGM004, Sticker110, false),
    MEDAL_LEVEL(1_Boss, 105, 120, 140, Sticker68, StickerBGM005, Sticker69, false),
    MEDAL_LEVEL(2_1, 90, 105, 120, Sticker18, StickerBGM007, Sticker14, false),
    MEDAL_LEVEL(2_2, 110, 120, 135, Sticker65, StickerBGM008, Sticker19, false),
    MEDAL_LEVEL(2_3, 130, 140, 155, Sticker26, StickerBGM009, Sticker17, false),
    MEDAL_LEVEL(2_4, 100, 110, 130, Sticker21, StickerBGM010, Sticker15, false),
    MEDAL_LEVEL(2_A, 100, 110, 130, Sticker16, StickerBGM011, Sticker50, false),
    MEDAL_LEVEL(2_Boss, 90, 100, 115, Sticker70, StickerBGM012, Sticker73, false),
    MEDAL_LEVEL(3_1, 120, 135, 160, Sticker39, StickerBGM014, Sticker87, false),
    MEDAL_LEVEL(3_2, 155, 170, 195, Sticker28, StickerBGM015, Sticker54, false),
    MEDAL_LEVEL(3_3, 110, 125, 150, Sticker38, StickerBGM016, Sticker64, false),
    MEDAL_LEVEL(3_4, 155, 170, 195, Sticker30, StickerBGM017, Sticker33, false),
    MEDAL_LEVEL(3_A, 90, 105, 130, Sticker34, StickerBGM018, Sticker32, false),
    MEDAL_LEVEL(3_Boss, 130, 145, 170, Sticker77, StickerBGM019, Sticker75, false),
    MEDAL_LEVEL(4_1, 140, 155, 180, Sticker66, StickerBGM021, Sticker88, false),
    MEDAL_LEVEL(4_2, 170, 185, 210, Sticker85, StickerBGM022, Sticker55, false),
    MEDAL_LEVEL(4_3, 145, 160, 185, Sticker47, StickerBGM023, Sticker49, false),
    MEDAL_LEVEL(4_4, 205, 220, 245, Sticker86, StickerBGM024, Sticker53, false),
    MEDAL_LEVEL(4_A, 75, 90, 115, Sticker89, StickerBGM027, Sticker52, false),
    MEDAL_LEVEL(4_Boss, 125, 140, 165, Sticker82, StickerBGM028, Sticker80, false),
};
#undef MEDAL_LEVEL
static_assert(std::size(medal_levels) == 23);

// Adds the key with the number to every dictionary of the type, replacing a present value.
void set_key(Frames& f, int32_t type_id, const RuntimeString& key, int32_t number) {
    Pick all(f, type_id);
    all.each([&](FrameObject& o) { static_cast<DictionaryObject&>(o).add_key_int(key, number); });
}

// ---- Sprite-font glyph widths -----------------------------------------------------------------

// Characters and the advance they get; a character in several rows ends with its last row's.
struct GlyphWidthRow {
    const char* characters;  // UTF-8
    int32_t width;
};

// Punctuation and kana, CJK ideographs and Hangul syllables of the East Asian menus.
const char east_asian_characters[] =
    "–。いうかがくけこさしすただつてでとなにのはびまみもやらりるれろをァアィイウェエォオカガキクグケゲコゴサシジスズセタダチ"
    "ッテデトドナニノパビピフブプヘペボマミムメモャュョラリルレロワンー三上下与业中主之乐买了亡人付件伞住体作使信值傘像入全关"
    "兵再冒农冰准出击刃分列删別利刪别制削前剣功加动助効動勿匙区升单厨去取口古台右名向员品員商單喷噛噴围图圆圈圍圓圖地场坑块域"
    "場塊墓增壊士壮壯复外大夫失头夺奇奪女妖始子存定宝寶対射尾屏山岩峰巢工左巨币市布帝帯帽幕幣幼幽店度廚开式強弹强弾彈往復忘応"
    "恢愿戏战戦戰戲戻房所手打托技抖択护押择按挑振掌掘掠採控揺摩撃撞擇擊操放效文新方旋日旧时易显時晃晶有望本机杂析果枪标根案档"
    "棚椒業槍樂標機檔此步武歩死母毒水氷沉沒没河油沼泉法泳泽浆浮海消深淵清渊渓游湿源準滝滩漿潭澤瀑灘火灯灵炎炮炸点热熱燈爆物特"
    "狂狙率王现珍現生用甲电画略畫発登皇盔直瞄石矿研砲破确碎碑確磨礦示祿禄离稻窗站简箭箱簿系紅紙終続綠？险退除開遊至願追險険選"
    "选项項语言語繁體辨解顯視螢音量面震速连連長自预设預設默认跳跃躍認钻鑽绳钩繩鉤辅輔補过過继续繼續重關離落買購通！菜钥鑰配護"
    "金贴纸页貼頁限谷虫骑蟲騎骨董脊转轉耕者齿齒隘道薄荷车队車隊融都终點部腐魔魶红飞行飛鼹鼠鼴農胡與頭蓋가각값강개거건게경계고"
    "곡골곳과광구국군굴그금기길꽃끈나낙날낡내너널녀노농놓누뉴는능니다닻대더덩도독동두둥드등디딧딱떨뛰라랄랑래량럭렁레려령로록"
    "뢰료루르른름리린릴림링마매맹머메면모몸묘물미민바발방뱀버번벌법변병보본봉부북불블비빌빙빨뿌사삭산상새샘생서선섬세션셜소속"
    "송쇄쇠수쉼스습시신실심썩아악안앉암약어언얼업엌에연열영오옵와왼요용우울원웜위유으은을음의이인잃임자작장재저전점정제젬조종"
    "주준즈지진쪽찜차창채체초충취칼커켓콘콥퀴크클타탄탈택터테투트튼틀티파팔퍼페포폭표품프플필하한함합해허험헬협혼화확황효";

const GlyphWidthRow menu_text_widths[] = {
    {".:;'!¡", 8},
    {"0123456789", 14},
    {"ABCDGHIJKLMNOPQRSTUVWXYZŞĞŻ-ŚŹŃİĘĄ", 16},
    {"EF", 15},
    {"IabcdeghjknprsuvwxyzśćżęğmoáñóúäöüßźńŁąù", 14},
    {"fł", 13},
    {"Iiltíİı", 12},
    {"ЁАБВГДЕЖЗИЙКЛМНОПРСТУФХЧШЩЪЫЬЭЯыю", 16},
    {"абвгдежзийклмнопрстуфхцчшщьэяё", 14},
    {east_asian_characters, 20},
};
// The same rows, with the third and fifth shorter: the UI font has fewer Latin letters widened.
const GlyphWidthRow ui_text_widths[] = {
    {".:;'!¡", 8},
    {"0123456789", 14},
    {"ABCDGHIJKLMNOPQRSTUVWXYZŞĞŻ-ŚŹŃ", 16},
    {"EF", 15},
    {"Iabcdeghjknprsuvxyzśćżęğmoáñóúäöüß", 14},
    {"fł", 13},
    {"Iiltíİı", 12},
    {"ЁАБВГДЕЖЗИЙКЛМНОПРСТУФХЧШЩЪЫЬЭЯыю", 16},
    {"абвгдежзийклмнопрстуфхцчшщьэяё", 14},
    {east_asian_characters, 20},
};
static_assert(std::size(menu_text_widths) == 10 && std::size(ui_text_widths) == 10);

template <size_t N>
void set_glyph_widths(SpriteFont& font, const GlyphWidthRow (&rows)[N]) {
    for (const GlyphWidthRow& row : rows) {
        font.set_character_width(RuntimeString(row.characters), row.width);
    }
}

// For each instance of a sprite-font type in list order, the loop index counting from 0. An
// instance of the type that is not a font yet (a configuration not built) is passed over.
void for_each_font(Frames& f, int32_t type_id, void (*routine)(Frames&, SpriteFont&)) {
    Pick fonts(f, type_id);
    for_each_instance(f, fonts, [&](FrameObject& o) {
        if (auto* font = dynamic_cast<SpriteFont*>(&o)) routine(f, *font);
    });
}

}  // namespace

void set_glyph_widths_MenuText(Frames&, SpriteFont& font) { set_glyph_widths(font, menu_text_widths); }

void set_glyph_widths_UIText(Frames&, SpriteFont& font) { set_glyph_widths(font, ui_text_widths); }

void data_setup_save_defaults(Frames& f) {
    ensure_keys(f, type_SaveDictionary, progress_defaults);
    for (const MedalLevel& level : medal_levels) {
        for (int medal = 0; medal < 3; ++medal) {
            if (level.pars_always_written) {
                set_key(f, type_SaveDictionary, *level.par_keys[medal], level.pars[medal]);
            } else {
                const DefaultKey row[] = {{level.par_keys[medal], level.pars[medal]}};
                ensure_keys(f, type_SaveDictionary, row);
            }
        }
    }
    for (const MedalLevel& level : medal_levels) {
        for (int medal = 0; medal < 3; ++medal) {
            const DefaultKey row[] = {{level.prize_keys[medal], 0, level.prizes[medal]}};
            ensure_keys(f, type_SaveDictionary, row);
        }
    }
}

void data_setup_glyph_widths(Frames& f) {
    for_each_font(f, type_MenuText, set_glyph_widths_MenuText);
    for_each_font(f, type_UIText, set_glyph_widths_UIText);
}

void data_setup_settings_defaults(Frames& f) { ensure_keys(f, type_Settings, settings_defaults); }

void start_of_layout_DataSetup(Frames& f) {
    data_setup_settings_defaults(f);
    data_setup_save_defaults(f);
    data_setup_interface_texts(f);
    data_setup_glyph_widths(f);
}
