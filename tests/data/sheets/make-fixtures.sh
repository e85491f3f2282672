#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the spreadsheet fixtures from measurements.fods with LibreOffice Calc (Debian's
# libreoffice-calc-nogui; only needed to make them again, not to build or test):
#   measurements.xlsx, measurements.ods   the workbook as Calc saves it (formulas with
#                                         their computed values)
#   measurements-数据.csv, measurements-日期.csv   each sheet as Calc exports it to CSV
set -euo pipefail
cd "$(dirname "$0")"
out=$(mktemp -d)
profile=$(mktemp -d)
soffice=(soffice -env:UserInstallation=file://"$profile" --headless --norestore)
"${soffice[@]}" --convert-to xlsx --outdir "$out" measurements.fods >/dev/null
"${soffice[@]}" --convert-to ods --outdir "$out" measurements.fods >/dev/null
# CSV filter options: ',' separator, '"' quotes, UTF-8, … , every sheet (-1), each to its own file.
"${soffice[@]}" --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1' \
    --outdir "$out" measurements.fods >/dev/null
cp "$out"/measurements.xlsx "$out"/measurements.ods "$out"/measurements-*.csv .
rm -rf "$out" "$profile"
ls -l measurements.xlsx measurements.ods measurements-*.csv
