// The window's icon comes from the Qt resource linked in by quorvanel_resources.
#include <QFile>
#include <QImage>
#include <QTest>

class IconResourceTest : public QObject {
  Q_OBJECT

private slots:
  void resourceIsTheThemeIcon() {
    QFile resource(QStringLiteral(":/icons/quorvanel.png"));
    QVERIFY2(resource.open(QIODevice::ReadOnly), "the icon resource is not linked in");
    QFile theme(QStringLiteral(QUORVANEL_THEME_ICON_256));
    QVERIFY2(theme.open(QIODevice::ReadOnly), qPrintable(theme.fileName()));
    QCOMPARE(resource.readAll(), theme.readAll());
  }

  void resourceDecodesAs256PixelsWithAlpha() {
    const QImage image(QStringLiteral(":/icons/quorvanel.png"));
    QCOMPARE(image.size(), QSize(256, 256));
    QVERIFY(image.hasAlphaChannel());
  }
};

QTEST_GUILESS_MAIN(IconResourceTest)
#include "IconResourceTest.moc"
