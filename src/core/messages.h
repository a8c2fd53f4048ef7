#pragma once

#include <QList>
#include <QString>
#include <optional>

// What windows say to the user or ask, and what logic may report. A run that asks takes its questions as a
// parameter instead (Confirm in core/run_control.h). All of it is modal, and goes through the one UserChannel of
// core/user_channel.h.

enum class MessageKind { Error, Warning, Information, Question };
enum class Answer { Ok, Yes, No, Cancel, Abort, Retry, Ignore, All };

void ShowErr(const QString& text);
void ShowWarn(const QString& text);
void ShowInf(const QString& text);
/// True for Yes; false for No and for closing the box.
bool ShowQuestion(const QString& text, Answer defaultButton = Answer::Yes);
/// A box with any buttons. Closing it answers Cancel, or No where there is no Cancel. Without a caption it bears
/// that of its kind.
Answer Msg_Dlg(const QString& text, MessageKind kind, const QList<Answer>& buttons, Answer defaultButton,
               const QString& caption = {});

/// The warning before a record is deleted, with "Ні" as the default.
bool confirmDelete();

/// An input box; nothing when it is cancelled.
std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& initial = {});
std::optional<QString> askPassword(const QString& caption, const QString& prompt);

/// File dialogs; nothing when cancelled. The filter is Qt's: "Текст (*.txt);;Усі файли (*)".
std::optional<QString> chooseFileToOpen(const QString& caption, const QString& start, const QString& filter);
/// Asks before a file is replaced. The suffix, without its dot, is added to a name that has none.
std::optional<QString> chooseFileToSave(const QString& caption, const QString& start, const QString& filter,
                                        const QString& defaultSuffix);
/// Sets the folder and returns true when the user chose one.
bool SelectDirectoryEx(QString& folder, const QString& caption);

/// Shows a file to the user in the program made for it. When it is missing or nothing opens it, a box says so and
/// where it is, and the result is false.
bool openDocument(const QString& path);
bool openWebAddress(const QString& address);
