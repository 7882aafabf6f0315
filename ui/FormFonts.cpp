/*
 * A function-local static holds the family that LookUpFormFontFamily chooses. FormFont reads it
 * for each pixel size, so the lookup must run before either setter is used.
 */
#include "ui/FormFonts.h"

#include "ui/DoborKatow.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QString>

namespace {

QString& Family() {
    static QString family;
    return family;
}

QFont FormFont(int pixelHeight) {
    QFont font(Family());
    // A pixel size rather than a point size, which the .ui format cannot express.
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace

void LookUpFormFontFamily() {
    const QString tahoma = QStringLiteral("Tahoma");
    Family() = QFontDatabase::families().contains(tahoma) ? tahoma : QStringLiteral("Liberation Sans");
}

void SetFormFont(TForm1& form) { form.setFont(FormFont(11)); }

void SetResultFonts(TForm1& form) {
    const QFont results = FormFont(13);
    form.Label5->setFont(results);
    form.Label6->setFont(results);
    const QFont totals = FormFont(15);
    form.Label15->setFont(totals);
    form.Label16->setFont(totals);
}
