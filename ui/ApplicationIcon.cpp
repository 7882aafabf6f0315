#include "ui/ApplicationIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        // Read as PNG and nothing else: guessing the format would load every
        // image format plugin to ask it about the file.
        QImageReader reader(QStringLiteral(":/icons/%1/quorvanel.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
