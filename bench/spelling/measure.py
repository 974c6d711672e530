#!/usr/bin/env python3
"""How often the checker's first correction of a common misspelling, in an ordinary sentence, is the right word.

Each sentence of sentences.txt is checked as written, then once for each of its words that codespell's list knows a
misspelling of, with that word misspelt. A case is right when the corrected sentence is the sentence as written.
Misspellings that are words themselves (in SCOWL's lists up to band 70) are left out: they are confusions, not
misspellings.

    bench/spelling/measure.py [--each N] [--show N] [--run 'build/parlix-en check --fix --view language -']
"""

import argparse
import collections
import os
import re
import shlex
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.expanduser("~/.cache/parlix-en/sources")
PAIRS = os.path.join(SOURCES, "codespell/usr/lib/python3/dist-packages/codespell_lib/data/dictionary.txt")
WORD_LISTS = os.path.join(SOURCES, "scowl/usr/share/dict/scowl")
WORD_BAND = 70


def read_words():
    words = set()
    for name in os.listdir(WORD_LISTS):
        kind, _, band = name.rpartition(".")
        if band.isdigit() and int(band) <= WORD_BAND and kind.endswith("-words"):
            with open(os.path.join(WORD_LISTS, name), encoding="latin-1") as lines:
                words.update(line.strip().lower() for line in lines)
    return words


def read_misspellings(words):
    """The misspellings of each correct word, in the list's order."""
    misspellings = collections.defaultdict(list)
    with open(PAIRS, encoding="utf-8") as lines:
        for line in lines:
            wrong, _, right = line.strip().partition("->")
            if "," in right or not re.fullmatch(r"[a-z]+", wrong) or wrong in words:
                continue
            misspellings[right].append(wrong)
    return misspellings


def cases(sentences, misspellings, each):
    """(sentence, misspelt sentence, misspelling, word); each word takes its misspellings in turn."""
    turn = collections.Counter()
    for sentence in sentences:
        for match in re.finditer(r"[A-Za-z]+", sentence):
            word = match.group()
            choices = misspellings.get(word.lower())
            if not choices or (word != word.lower() and word[1:] != word[1:].lower()):
                continue
            for _ in range(min(each, len(choices))):
                wrong = choices[turn[word.lower()] % len(choices)]
                turn[word.lower()] += 1
                if word[0].isupper():
                    wrong = wrong[0].upper() + wrong[1:]
                yield sentence, sentence[: match.start()] + wrong + sentence[match.end() :], wrong, word


def check(command, lines):
    result = subprocess.run(
        shlex.split(command), input="\n".join(lines) + "\n", capture_output=True, text=True, check=False
    )
    if result.returncode not in (0, 1):
        sys.exit(f"{command} failed: {result.stderr}")
    return result.stdout.split("\n")[: len(lines)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sentences", default=os.path.join(HERE, "sentences.txt"))
    parser.add_argument("--run", default="build/parlix-en check --fix --view language -")
    parser.add_argument("--each", type=int, default=1, help="misspellings tried for each word of a sentence")
    parser.add_argument("--show", type=int, default=0, help="print this many cases that are not right")
    arguments = parser.parse_args()

    with open(arguments.sentences, encoding="utf-8") as lines:
        sentences = [line.rstrip("\n") for line in lines if line.strip()]
    clean = check(arguments.run, sentences)
    false_edits = sum(before != after for before, after in zip(sentences, clean))

    all_cases = list(cases(sentences, read_misspellings(read_words()), arguments.each))
    corrected = check(arguments.run, [misspelt for _, misspelt, _, _ in all_cases])
    right = missed = 0
    wrong = []
    for (sentence, misspelt, misspelling, word), after in zip(all_cases, corrected):
        if after == sentence:
            right += 1
        else:
            missed += after == misspelt
            wrong.append((misspelling, word, after))
    total = max(len(all_cases), 1)
    print(f"{len(sentences)} sentences, {false_edits} changed as written")
    print(
        f"{len(all_cases)} misspellings: {100 * right / total:.1f}% right, {100 * missed / total:.1f}% left alone, "
        f"{100 * (len(wrong) - missed) / total:.1f}% corrected wrongly"
    )
    for misspelling, word, after in wrong[: arguments.show]:
        print(f"  {misspelling} -> {word}: {after}")


if __name__ == "__main__":
    main()
