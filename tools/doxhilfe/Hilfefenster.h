#pragma once
// The viewer's window: the topic's title and text, the list of all topics with a search box, and
// the viewer's own help on F1.

#include "platform/Hilfedatei.h"

#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

class Hilfefenster : public QWidget {
public:
    // Reads the topic file and shows the topic; an empty topic shows the file's first one.
    // eigeneHilfe is the topic file that F1 opens (the viewer's own help).
    Hilfefenster(const std::filesystem::path& datei, const std::string& thema,
                 const std::filesystem::path& eigeneHilfe);

    // Shows the topic, or the list with a line that there is none.
    void ThemaZeigen(const std::string& name);
    // Shows only the topics that hold the word.
    void Suchen(const std::string& wort);
    // Back to the topic shown before.
    void Zurück();
    // Opens the viewer's own help in a window of its own.
    void EigeneHilfeZeigen();

    // What the window shows, for a look from outside.
    std::string Titel() const;
    std::string Hinweis() const; // empty when no notice is shown
    std::string Text() const;
    std::vector<std::string> Liste() const;
    std::string Markiert() const; // the topic highlighted in the list, or empty
    std::vector<std::string> Verweisziele() const;

private:
    void ListeFüllen(const std::vector<const plattform::Hilfethema*>& themen);
    void Anzeigen(const plattform::Hilfethema& thema);
    void Melden(const std::string& hinweis, const std::string& titel, const std::string& rat);

    std::filesystem::path datei_, eigeneHilfe_;
    std::vector<plattform::Hilfethema> themen_;
    std::vector<std::string> verlauf_;
    std::vector<std::string> verweise_;

    QLineEdit* suche_ = nullptr;
    QListWidget* liste_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QLabel* titel_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QPushButton* inhalt_ = nullptr;
    QPushButton* index_ = nullptr;
    QPushButton* zurück_ = nullptr;
};
