#pragma once
// The bending specification a plan is checked against: kept beside the plan
// as "<plan>.spec", read and written as the calculator's --spec reads it.

#include "schedule/BendingSpecification.h"

#include <QString>
#include <QStringList>

#include <string>

struct PlanSpecification {
    QString path;                 // the file it was read from and is written to
    std::string text;             // the file as read, so that a rewrite keeps its comments
    BendingSpecification values;
};

// The specification file of the plan at `planPath`: its name with ".spec" for
// its suffix, in its folder ("trasa.csv" → "trasa.spec").
QString SpecificationBeside(const QString& planPath);

// Reads the file at `path`. PlanReadError naming the file: it cannot be read
// ("Nie można odczytać specyfikacji „a.spec”: <reason>."), or a line is
// refused (SpecificationRefusal after "Specyfikacja „a.spec”: ").
PlanSpecification ReadPlanSpecification(const QString& path);

// What is wrong, without the line: "nieznany klucz „promien”" (see below).
QString SpecificationFaultText(const BendingSpecificationError& error);
// The reader's refusal in the plan's words, naming the line:
//   "wiersz 3: tekst nie jest poprawnym UTF-8"
//   "wiersz 3: „<text>” nie jest wierszem postaci klucz = wartość"
//   "wiersz 3: nieznany klucz „<key>”"
//   "wiersz 3: klucz „<key>” powtórzony (pierwszy raz w wierszu 1)"
//   "wiersz 3: wartość „<value>” klucza <key> nie jest liczbą"
//   "wiersz 3: wartość „<value>” klucza <key> jest ujemna"
//   "wiersz 3: klucz <key> przyjmuje „tak” albo „nie”, nie „<value>”"
QString SpecificationRefusal(const BendingSpecificationError& error);

// The specifications chosen lately, the last first (QSettings "recentSpecifications").
QStringList RecentSpecifications();
void AddRecentSpecification(const QString& path);
