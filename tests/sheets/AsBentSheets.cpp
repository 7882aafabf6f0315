/*
 * Builds the as-bent test plan as the text of a schedule file and turns each of its rows into a
 * sheet, using the schedule's own CSV reader, header and sheet maker. AsBentPlanText is built once
 * and returned by reference. AsBentSheets reads that same text, so the calculator run on the
 * written file and these sheets work from one plan.
 */
#include "AsBentSheets.h"

#include "schedule/CsvReader.h"
#include "schedule/RowAsBent.h"
#include "schedule/ScheduleInput.h"
#include "sheets/ScheduleSheet.h"

#include <QStringList>

#include <algorithm>
#include <string>

// E.g. LongRemarks(3, "B2") gives "uwagaB2-1 uwagaB2-2 uwagaB2-3"; since no two words are alike, a
// test can find each one and notice any that is missing.
QString LongRemarks(int words, const QString& joint) {
    QStringList all;
    for (int word = 1; word <= words; ++word) all << QStringLiteral("uwaga%1-%2").arg(joint).arg(word);
    return all.join(QLatin1Char(' '));
}

// A static, built on the first call, so the returned reference stays valid. Fields are separated
// by ';' and numbers use a decimal comma; %1 fills B-2's remarks with 90 words and %2 fills B-4's
// with 260.
const std::string& AsBentPlanText() {
    static const std::string text =
        QStringLiteral(
            "joint;diameter;length;left;right;machine;angle;position;as_bent_angle;as_bent_pulls;gauge;ovality;"
            "operator;inspector;bent_on;remarks\n"
            "B-1;273;16;1,4;2,4;1;10;;10;7;tak;1,2;Jan Kowalski;Anna Nowak;05.03.2026;\n"
            "B-2;273;16;1,4;2,4;1;10;;7,5;5;;;Bartłomiej Grzegorz Brzęczyszczykiewicz Wielkopolski ze zmiany nocnej brygady drugiej;"
            "Katarzyna Małgorzata Szczepańska Jabłonowska inspektor nadzoru inwestorskiego z ramienia właściciela;06.03.2026;%1\n"
            "B-3;273;16;1,4;2,4;1;10;13;7,5;5;nie;3,5;Jan Kowalski;Anna Nowak;07.03.2026;krótki łuk\n"
            "B-4;1626;100;1,4;2,4;1;89;;80;300;tak;2;Jan Kowalski;Anna Nowak;08.03.2026;%2\n"
            "B-5;273;16;1,4;2,4;1;10;;;;;;;;;\n"
            "B-6;273;16;1,4;2,4;1;10;;9;pięć;;;Jan Kowalski;;;\n")
            .arg(LongRemarks(90, QStringLiteral("B2")), LongRemarks(260, QStringLiteral("B4")))
            .toStdString();
    return text;
}

std::vector<BendSheet> AsBentSheets() {
    const std::string& text = AsBentPlanText();
    std::size_t offset = 0;
    // The reader pulls the text through this callback. Each call copies at most buffer.size()
    // bytes from offset onward and advances offset; once offset reaches the end it returns 0. The
    // captured text is the static above, so the capture stays valid.
    CsvReader reader([&text, &offset](std::span<char> buffer) {
        const std::size_t count = std::min(buffer.size(), text.size() - offset);
        std::copy_n(text.data() + offset, count, buffer.data());
        offset += count;
        return count;
    });
    CsvRecord record;
    // The first record is the header; whether Next succeeded is not checked.
    reader.Next(record);
    const ScheduleHeader header(record);
    // The as-bent columns are found once among the header's extra names and reused for every row.
    const AsBentPlaces places = AsBentPlacesOf(header.ExtraNames());
    ScheduleSheetMaker maker(TFormatSettings{U','});
    std::vector<BendSheet> sheets;
    while (reader.Next(record)) sheets.push_back(maker.Make(header.Texts(record), AsBentTextsOf(record, header, places), {}));
    return sheets;
}
