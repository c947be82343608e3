#!/bin/sh
# What speech-dispatcher hands to a synthesiser, kept: speech-dispatcher's generic output module
# runs this for every message, after its own symbol and punctuation rules, with the text on
# standard input. One line is appended to the log for each message: the time, the language, the
# text, and the phonemes espeak-ng makes of it in that language (what a student would hear).
# Usage: synthesiser.sh LOG LANGUAGE
log=$1
language=$2
text=$(tr '\n\t' '  ')
phonemes=$(printf '%s' "$text" | espeak-ng -v "$language" -q -x --stdin 2>/dev/null | tr '\n\t' '  ')
printf '%s\t%s\t%s\t%s\n' "$(date +%s.%N)" "$language" "$text" "$phonemes" >>"$log"
