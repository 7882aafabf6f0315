#pragma once
// The program's only window. Its design (controls, positions, texts, tab
// order) lives in DoborKatow.ui and is applied when the window is created, its
// list entries come from calc/BendTables.h and its fonts from ui/FormFonts.h;
// creation then runs Przelicz. Every change of an input runs a
// recalculation through the bindings set up in the constructor.

#include <QWidget>

class QFrame;
class QLabel;
class TComboBox;
class TEdit;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    TComboBox* CSrednica;
    TEdit* EDlugoscStangi;
    TEdit* ELewyWas;
    TEdit* EPrawyWas;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QFrame* Panel1;
    TComboBox* CRD;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QFrame* Panel2;
    QLabel* Label10;
    TComboBox* CGietarka;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;

    // Creation and every change of the five inputs: all eight result lines
    // and the radius-factor box.
    void Przelicz(QObject* Sender);
    // A change of the machine box: the six lines of Panel2.
    void PrzeliczMaszyna(QObject* Sender);
};

// The one window, made by the application's CreateForm.
extern TForm1* Form1;

// The window's joint length [m], which its recalculations store and read;
// 0 before the first run.
extern float L;
