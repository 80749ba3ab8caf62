// The English language file: the text dictionary's JSON form of the English texts, as the game
// reads it from "english.txt" when English is the chosen language.
#pragma once

#include <string>

// {"c2dictionary":true,"data":{...}} and a line feed, the keys in the order the DataSetup sheet
// adds them; the sticker names built from sticker 58 hold its English text and their suffix.
std::string english_language_file();

// The text as a JSON string literal, quotes included.
std::string json_quoted(const char* text);
