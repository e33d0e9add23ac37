#!/usr/bin/env bash
# Brings the translation files up to date with the texts of the sources (run after changing
# user-visible texts; translators then fill in what is new).
set -euo pipefail
cd "$(dirname "$0")/../.."
codes=(ar_AR de_DE es_ES fr_FR it_IT ja_JP ko_KR nl_NL pt_PT sv_SE tk_TK zh_CN zh_TW)
files=()
for code in "${codes[@]}"; do
    files+=("res/translations/brindlekit_${code}.ts")
done
lupdate -locations none -no-obsolete src -ts "${files[@]}"
