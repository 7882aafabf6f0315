// The window's icon: the resources linked in by quorvanel_resources are the
// icon theme's own images of the sizes a title bar and a task bar use, and the
// application's icon is made of exactly those sizes.
#include "ui/ApplicationIcon.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QSize>
#include <QTest>

class IconResourceTest : public QObject {
  Q_OBJECT

private slots:
  void resourceIsTheThemeIcon_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48}) QTest::newRow(qPrintable(QString::number(size))) << size;
  }

  void resourceIsTheThemeIcon() {
    QFETCH(int, size);
    const QString name = QStringLiteral(":/icons/%1/quorvanel.png").arg(size);
    QFile resource(name);
    QVERIFY2(resource.open(QIODevice::ReadOnly), "the icon resource is not linked in");
    QFile theme(QStringLiteral(QUORVANEL_THEME_ICONS "/%1x%1/apps/quorvanel.png").arg(size));
    QVERIFY2(theme.open(QIODevice::ReadOnly), qPrintable(theme.fileName()));
    QCOMPARE(resource.readAll(), theme.readAll());

    const QImage image(name);
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
  }

  // The 256-pixel image is the desktop's alone.
  void applicationIconHoldsTheTitleAndTaskBarSizes() {
    const QList<QSize> expected = {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
    QCOMPARE(ApplicationIcon().availableSizes(), expected);
  }
};

QTEST_MAIN(IconResourceTest)
#include "IconResourceTest.moc"
