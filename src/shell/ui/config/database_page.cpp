/*
 * Edits the location of the database: either the program's own path or one that is typed or
 * picked. followSwitch() makes the path field and its button follow the check box, both at the
 * start and on each change. store() then settles the two into one consistent pair of flag and
 * path.
 */
#include "core/messages.h"
#include "shell/ui/config/config_page.h"
#include "shell/ui/config/config_pages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace shell {
namespace {

class DatabasePage : public ConfigPage
{
public:
    DatabasePage()
        : ConfigPage(QObject::tr("Розташування бази даних"))
        , m_inProgramFolder(check(SETTING(UseProgramDBPath), QObject::tr("Робоча папка. Куди встановлена програма.")))
        , m_path(new QLineEdit(get_program_settings().DBPath))
        , m_browse(button("SelectDbBtn", QObject::tr("Вибрати..."), [this] { browse(); }))
    {
        m_path->setObjectName("DBPath");
        m_path->setToolTip(QObject::tr("Файл на цьому комп’ютері або сервер/порт:файл"));
        m_path->setMinimumWidth(440);
        auto* layout = new QGridLayout(this);
        layout->addWidget(m_inProgramFolder, 0, 0, 1, 2);
        layout->addWidget(m_path, 1, 0);
        layout->addWidget(m_browse, 1, 1);
        layout->setRowStretch(2, 1);

        connect(m_inProgramFolder, &QCheckBox::toggled, this, [this] { followSwitch(); });
        // check() set the box before the connection was made, so its first state has to be applied
        // here.
        followSwitch();
    }

    void store(t_program_settings& settings) const override
    {
        // This must come first, as it copies the check box into UseProgramDBPath, which is tested
        // below.
        ConfigPage::store(settings);
        const QString programPath = t_program_settings::programDatabasePath();
        const QString path = m_path->text().trimmed();
        // A path that differs from the program's just in letter case or outer spaces counts as the
        // same. The flag is then switched on, and DBPath gets the program's own spelling.
        if (!settings.UseProgramDBPath && path.compare(programPath, Qt::CaseInsensitive) == 0) {
            ShowInf(QObject::tr("Вказаний шлях до бази співпадає з шляхом до робочої папки.\n"
                                "Налаштування, Робоча папка, буде встановлено автоматично."));
            settings.UseProgramDBPath = true;
        }
        settings.DBPath = settings.UseProgramDBPath ? programPath : path;
    }

private:
    void followSwitch()
    {
        const bool fixed = m_inProgramFolder->isChecked();
        m_path->setDisabled(fixed);
        m_browse->setDisabled(fixed);
        // Ticking the box replaces what was typed; clearing it leaves the program's path there as
        // a start for editing.
        if (fixed)
            m_path->setText(t_program_settings::programDatabasePath());
    }

    void browse()
    {
        const QString filter =
            QObject::tr("БД формату Firebird, Interbase (*.fdb, *.gdb)") + " (*.fdb *.gdb *.FDB *.GDB)";
        // With no file chosen the field keeps its text.
        if (const auto file = chooseFileToOpen(windowTitle(), m_path->text(), filter))
            m_path->setText(*file);
    }

    QCheckBox* m_inProgramFolder;
    QLineEdit* m_path;
    QPushButton* m_browse;
};

} // namespace

ConfigPage* makeDatabasePage()
{
    return new DatabasePage;
}

} // namespace shell
