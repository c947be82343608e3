#!/bin/sh
# What speech-dispatcher hands to a synthesiser, kept: speech-dispatcher's generic output module
# runs this for every message, after its own symbol and punctuation rules, with the text on
# standard input. One line is appended to the log for each message: the time, the language, the
# text, the phonemes espeak-ng makes of it in that language (what a student would hear), and how
# many seconds espeak-ng takes to say it at its usual pace, measured on the sound it makes.
# Usage: synthesiser.sh LOG LANGUAGE
log=$1
language=$2
text=$(tr '\n\t' '  ')
phonemes=$(printf '%s' "$text" | espeak-ng -v "$language" -q -x --stdin 2>/dev/null | tr '\n\t' '  ')
# A WAV file of 16-bit samples at 22050 a second, after a header of 44 bytes.
bytes=$(printf '%s' "$text" | espeak-ng -v "$language" --stdout --stdin 2>/dev/null | wc -c)
seconds=$(awk -v bytes="$bytes" 'BEGIN { printf "%.3f", (bytes > 44 ? bytes - 44 : 0) / 44100 }')
printf '%s\t%s\t%s\t%s\t%s\n' "$(date +%s.%N)" "$language" "$text" "$phonemes" "$seconds" >>"$log"
