/*
 * Maps verdict kinds to the text, icon and row colour the plan table shows, and does the same for
 * a specification breach shown beside a verdict. Each icon is drawn once, on first use, into a
 * function-local static and shared afterwards. NoBend falls through each switch to the default at
 * its end: the text "bez łuku", no icon and no colour. Fits also has no row colour.
 */
#include "lineplan/VerdictMarks.h"

#include "lineplan/ErrorSense.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("VerdictMarks", text); }

QString Utf8Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString CauseText(UnjudgedCause cause) {
    switch (cause) {
    case UnjudgedCause::NoMachine: return Tr("brak giętarki");
    case UnjudgedCause::DiameterOutsideTable: return Tr("średnica spoza tablicy giętarek");
    // MissingFigures, like any other value that reaches it, falls through to the last line's text.
    case UnjudgedCause::MissingFigures: break;
    }
    return Tr("brak figur potrzebnych do oceny");
}

// Drawn here rather than taken from a theme, so that the mark is the same everywhere.
QIcon Drawn(QColor colour, QChar sign) {
    // A circle is drawn one pixel inside a transparent 16×16 pixmap, with the sign in white, bold,
    // 12-pixel type centred on it.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(1, 1, 14, 14);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, sign);
    return QIcon(pixmap);
}

}  // namespace

QString VerdictText(const JointVerdict& verdict) {
    switch (verdict.kind) {
    case VerdictKind::Fits: return Tr("mieści się");
    case VerdictKind::DoesNotFit: return Tr("nie mieści się: %1").arg(Utf8Text(verdict.reason));
    case VerdictKind::SpiralDoesNotFit: return Tr("nie mieści się: spiralna: %1").arg(Utf8Text(verdict.reason));
    // Only a failure's reason goes through ErrorSense; the other reasons are shown as they are
    // given.
    case VerdictKind::Failed: return Tr("błąd: %1").arg(ErrorSense(verdict.reason));
    case VerdictKind::CannotJudge: return Tr("nie da się ocenić: %1").arg(CauseText(verdict.cause));
    case VerdictKind::NoBend: break;
    }
    return Tr("bez łuku");
}

QIcon VerdictIcon(VerdictKind kind) {
    // These statics are initialised once, on the first call, and each later call returns the same
    // icons.
    static const QIcon fits = Drawn(QColor(0x2e, 0x7d, 0x32), QChar(0x2713));
    static const QIcon doesNotFit = Drawn(QColor(0xb2, 0x6a, 0x00), QLatin1Char('x'));
    static const QIcon spiral = Drawn(QColor(0x8a, 0x6d, 0x00), QLatin1Char('s'));
    static const QIcon failed = Drawn(QColor(0xc6, 0x28, 0x28), QLatin1Char('!'));
    static const QIcon unjudged = Drawn(QColor(0x54, 0x6e, 0x7a), QLatin1Char('?'));
    switch (kind) {
    case VerdictKind::Fits: return fits;
    case VerdictKind::DoesNotFit: return doesNotFit;
    case VerdictKind::SpiralDoesNotFit: return spiral;
    case VerdictKind::Failed: return failed;
    case VerdictKind::CannotJudge: return unjudged;
    case VerdictKind::NoBend: break;
    }
    return {};
}

std::optional<QColor> VerdictColour(VerdictKind kind) {
    switch (kind) {
    case VerdictKind::DoesNotFit: return QColor(0xff, 0xef, 0xc8);
    case VerdictKind::SpiralDoesNotFit: return QColor(0xfa, 0xf4, 0xd8);
    case VerdictKind::Failed: return QColor(0xff, 0xd6, 0xd6);
    case VerdictKind::CannotJudge: return QColor(0xe6, 0xea, 0xec);
    case VerdictKind::Fits:
    case VerdictKind::NoBend: break;
    }
    return std::nullopt;
}

QString VerdictName(VerdictKind kind) {
    switch (kind) {
    case VerdictKind::Fits: return Tr("mieści się");
    case VerdictKind::DoesNotFit: return Tr("nie mieści się");
    case VerdictKind::SpiralDoesNotFit: return Tr("spiralna nie mieści się");
    case VerdictKind::Failed: return Tr("błąd");
    case VerdictKind::CannotJudge: return Tr("nie da się ocenić");
    case VerdictKind::NoBend: break;
    }
    return Tr("bez łuku");
}

QString SpecificationMarkText(std::string_view plainReason, std::string_view spiralReason) {
    // The plain reason takes precedence; the spiral reason is shown only when the plain one is
    // empty.
    if (!plainReason.empty()) return Tr("%1: %2").arg(SpecificationMarkName(), Utf8Text(plainReason));
    return Tr("%1: spiralna: %2").arg(SpecificationMarkName(), Utf8Text(spiralReason));
}

QString SpecificationMarkName() { return Tr("niezgodne ze specyfikacją"); }

QIcon SpecificationIcon() {
    // Drawn the same way as the verdict icons, with its own colour and the letter 'S'.
    static const QIcon breach = Drawn(QColor(0x6a, 0x1b, 0x9a), QLatin1Char('S'));
    return breach;
}

QColor SpecificationColour() { return QColor(0xf0, 0xe0, 0xf8); }
