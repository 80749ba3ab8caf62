#!/usr/bin/env python3
"""Gathers the names of the sounds and music tracks that the game's event code plays by name.

    gather_sound_names.py TEXT... > tools/sounds/played_names.txt

Reads design texts (Markdown) and prints the names, lower case, sorted, one a line. A name is
taken from:
  - a list line of the generated text constants whose kinds include "sound name" or
    "music cue" (- "a", "b": sound name, sound tag.);
  - a play action with a literal name: play "x" at -4 dB, play "x" with tag "t",
    play "x" tagged "t", play choose("a", "b") ...;
  - the names a text spells out, in lower case, for a name built at run time while a sound
    plays: (the sounds "coin0", "coin1" and "coin2"), (so "narling4" or "narling5").
Names built at run time that no text spells out are kept by hand in composed_names.txt.
Animation plays ("plays "Idle" from the beginning") are not sound plays and are skipped: a
literal counts only when a volume, a tag, a loop or unique flag follows it.
"""
import re
import sys

QUOTED = r'"([^"\n]{1,60})"'
NAME = r'"([^"\n]{2,60})"'
KIND_LINE = re.compile(r'^- ((?:"[^"\n]*"(?:, )?)+): ([a-z ,]+)\.?$')
PLAY = re.compile(
    r'\b[Pp]lay(?:s)? (?:the (?:sound|music) )?(?:sound |music )?' + NAME +
    r'(?=:? (?:not unique|unique|looping|at (?:[-−+]?[0-9.]+(?! frames)|random|r\b|\()|'
    r'with (?:the )?(?:empty )?tag|tagged|on the tag|under the tag|\((?:tag|not unique|unique))|'
    r', (?:not unique|unique|tag|looping|at [-−+]?[0-9]))')
CHOOSE = re.compile(r'\b[Pp]lay(?:s)? choose\(((?:' + QUOTED + r'(?:, )?)+)\)')
SPELLED = re.compile(
    r'(?:\(|; )(?:so |that is |the sounds |the sound bank\'s |the bank\'s |the sound table\'s )'
    r'(' + QUOTED + r'(?:,? (?:and |or )?' + QUOTED + r')*)')


def gather(text):
    names = set()
    for line in text.splitlines():
        m = KIND_LINE.match(line)
        if m and ('sound name' in m.group(2) or 'music cue' in m.group(2)):
            names.update(re.findall(QUOTED, m.group(1)))
    names.update(PLAY.findall(text))
    for m in CHOOSE.finditer(text):
        names.update(re.findall(QUOTED, m.group(1)))
    for m in SPELLED.finditer(text):
        # Only where a sound is being played, and in the table's own lower case.
        if 'sound' in text[max(0, m.start() - 200):m.start()]:
            names.update(n for n in re.findall(QUOTED, m.group(1)) if n == n.lower())
    return names


def main(paths):
    names = set()
    for path in paths:
        with open(path, encoding='utf-8') as f:
            names |= gather(f.read())
    for name in sorted({n.lower() for n in names}):
        print(name)


if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit('usage: gather_sound_names.py TEXT...')
    main(sys.argv[1:])
