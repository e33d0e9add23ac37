#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "containerrefreshcontroller.h"
#include "devicecontroller.h"
#include "firststartcontroller.h"
#include "guiwait.h"
#include "linkopener.h"
#include "localfilesystemmodel.h"
#include "navigationcontroller.h"
#include "processvalues.h"
#include "productlinks.h"
#include "propertiescontroller.h"
#include "runningcommands.h"
#include "runtempfolder.h"
#include "settingscontroller.h"
#include "startupcontroller.h"
#include "synccontroller.h"
#include "uiresources.h"
#include "vaultrefreshcontroller.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekstickmanager.h"
#include "viewscontroller.h"

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>

// The images and translations live in static libraries: their registration is pulled in here.
static void initResources()
{
    ensureUiResources();
    Q_INIT_RESOURCE(lockoratranslations);
}

QString MainWindow::appTitle()
{
    return QStringLiteral("Lockora") + QChar(0x2122);
}

MainWindow::MainWindow(QWidget *parent)
    : MainWindowBase(parent)
    , ui(new Ui::MainWindowClass)
    , runningCommands(new RunningCommands(this))
{
    settingsController = new SettingsController(this);
    navigationController = new NavigationController(this);
    viewsController = new ViewsController(this);
    containerRefreshController = new ContainerRefreshController(this);
    vaultRefreshController = new VaultRefreshController(this);
    syncController = new SyncController(this);
    propertiesController = new PropertiesController(this);
    deviceController = new DeviceController(this);
    initResources();
    ui->setupUi(this);
    // Before any event can reach them, the views learn whose commands they call.
    ui->dirView->setMainWindow(this);
    ui->treeView->setMainWindow(this);
    ui->listView->setMainWindow(this);
    ui->fsDirView->setMainWindow(this);
    ui->fsTreeView->setMainWindow(this);
    setUpForm();
    watchWaits();
    // Web links wait for the desktop's opener as every other wait of the window does.
    LinkOpener::setWait([](const QFuture<bool> &answer) -> std::optional<bool> {
        // The desktop's helper gives up after ten seconds; the wait leaves room for it.
        GuiWait wait(tr("Opening the web page"), 30000);
        if (wait.forFuture(answer) != GuiWait::Result::Finished)
            return std::nullopt;
        return answer.result();
    });
    setWindowTitle(appTitle());
    VEKStickManager::update();
}

// What the form description cannot say: tool buttons showing actions, the tool bar's and
// status bar's widgets, the shell icons, the first sizes of the splitters, the languages.
void MainWindow::setUpForm()
{
    const QList<QPair<QToolButton *, QAction *>> buttons{
        {ui->btnMoveBack, ui->actionMoveBack},
        {ui->btnMoveForward, ui->actionMoveForward},
        {ui->btnMoveHome, ui->actionMoveHome},
        {ui->btnAddFiles, ui->actionAdd_Files},
        {ui->btnNewFolder, ui->actionNew_Folder},
        {ui->btnCopyItem, ui->actionCopyItem},
        {ui->btnCutItem, ui->actionCutItem},
        {ui->btnPasteItem, ui->actionPasteItem},
        {ui->btnBrowseComputer, ui->actionBrowseComputer},
        {ui->btnBrowseDesktop, ui->actionBrowseDesktop},
        {ui->btnBrowseMyDocuments, ui->actionBrowseMyDocuments}};
    for (const auto &b : buttons)
        b.first->setDefaultAction(b.second);

    QFileIconProvider shellIcons;
    ui->actionBrowseDesktop->setIcon(shellIcons.icon(QFileIconProvider::Desktop));
    ui->actionBrowseMyDocuments->setIcon(shellIcons.icon(QFileIconProvider::Folder));
    ui->actionBrowseComputer->setIcon(shellIcons.icon(QFileIconProvider::Computer));

    // A build without a support page has nothing to open.
    ui->actionSupport_Center->setVisible(*ProductLinks::supportUrl != '\0');

    ui->main_ToolBar->setContentsMargins(5, 0, 5, 0);
    auto *lead = new QWidget(ui->main_ToolBar);
    lead->setFixedSize(10, 42);
    ui->main_ToolBar->addWidget(lead);
    auto *spacer = new QWidget(ui->main_ToolBar);
    spacer->setObjectName(QStringLiteral("toolBarSpacer"));
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBarSpacerAction = ui->main_ToolBar->addWidget(spacer);
    auto *logo = new QLabel(ui->main_ToolBar);
    logo->setObjectName(QStringLiteral("lblLogo"));
    logo->setFixedSize(190, 38);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/res/br_logo_veltaro.png")));
    ui->main_ToolBar->addWidget(logo);

    ui->statusBar->setContentsMargins(8, 0, 8, 0);
    vaultIconLabel = new QLabel(ui->statusBar);
    vaultIconLabel->setObjectName(QStringLiteral("lblVaultIcon"));
    vaultIconLabel->setFixedSize(40, 40);
    vaultIconLabel->setScaledContents(true);
    vaultIconLabel->setPixmap(QPixmap(QStringLiteral(":/res/vltr_vault.png")));
    vaultStatisticsLabel = new QLabel(ui->statusBar);
    vaultStatisticsLabel->setObjectName(QStringLiteral("lblVaultStatistics"));
    ui->statusBar->addWidget(vaultIconLabel);
    ui->statusBar->addWidget(vaultStatisticsLabel);
    vaultIconLabel->hide();
    vaultStatisticsLabel->hide();

    ui->splitter->setSizes({350, 250});
    ui->comp_splitter->setSizes({225, 575});

    ui->cboLanguage->blockSignals(true);
    ui->cboLanguage->addItems(languageNames);
    ui->cboLanguage->blockSignals(false);
}

int MainWindow::init()
{
    return init(StartupEnvironment::current());
}

int MainWindow::init(const StartupEnvironment &startup)
{
    if (!startupController)
        startupController = new StartupController(this);
    return startupController->run(startup);
}

FirstStartController *MainWindow::firstStart()
{
    if (!firstStartController)
        firstStartController = new FirstStartController(this);
    return firstStartController;
}

void MainWindow::showHowTo()
{
    firstStart()->showHowTo();
}

void MainWindow::readSettings() { windowSettings()->readSettings(); }
void MainWindow::writeSettings() { windowSettings()->writeSettings(); }
void MainWindow::setLanguage() { windowSettings()->setLanguage(); }
void MainWindow::installTranslator(const QString &path) { windowSettings()->installTranslator(path); }
void MainWindow::on_cboLanguage_currentIndexChanged(int index) { windowSettings()->languageChosen(index); }

QString MainWindow::languageForLocale(const QString &localeName, const QStringList &languages)
{
    return SettingsController::languageForLocale(localeName, languages);
}

void MainWindow::setUpViews()
{
    localDirModel = new QFileSystemModel(ui->fsDirView);
    localDirModel->setObjectName(QStringLiteral("localDirModel"));
    localDirModel->setRootPath(QString());
    localDirModel->setFilter(QDir::Drives | QDir::AllDirs | QDir::System | QDir::NoDotAndDotDot);
    ui->fsDirView->setModel(localDirModel);
    ui->fsDirView->setSortingEnabled(true);
    for (int column : {1, 2, 3})
        ui->fsDirView->setColumnHidden(column, true);
    ui->fsDirView->header()->setStretchLastSection(true);
    localDirModel->sort(0, Qt::AscendingOrder);

    VEKFileSystemTreeModel *folderTree = VEKFileSystemTreeModel::getInstance(this);
    folderTree->setView(ui->dirView);
    ui->dirView->setModel(folderTree);
    ui->dirView->setRootIsDecorated(true);
    ui->dirView->setAlternatingRowColors(false);
    ui->dirView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->dirView->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->dirView->header()->setStretchLastSection(true);
    ui->dirView->setSortingEnabled(false);
    ui->dirView->setContextMenuPolicy(Qt::CustomContextMenu);

    vaultModel = VEKFileSystemModel::getInstance(this);
    ui->treeView->setModel(vaultModel);
    ui->listView->setModel(vaultModel);
    ui->treeView->setColumnHidden(1, true);
    ui->treeView->setColumnHidden(3, true);
    // The form's widths; a date column grows to hold a whole date in this desktop's font.
    const int dateWidth = qMax(140, ui->treeView->fontMetrics().horizontalAdvance(QLocale().toString(
                                        QDateTime(QDate(2026, 12, 28), QTime(23, 59)), QLocale::ShortFormat))
                                        + 20);
    // Sizes in KB up to 9.3 TB fit whole.
    const int sizeWidth = qMax(70, ui->treeView->fontMetrics().horizontalAdvance(QStringLiteral("9999999999 KB")) + 20);
    const QList<QPair<int, int>> vaultWidths{{0, 250}, {2, dateWidth}, {3, dateWidth}, {4, sizeWidth}, {5, 70}};
    for (const auto &width : vaultWidths)
        ui->treeView->header()->resizeSection(width.first, width.second);
    ui->treeView->sortByColumn(0, Qt::AscendingOrder);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->treeView->header()->setSectionsClickable(true);
    ui->treeView->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->listView->setContextMenuPolicy(Qt::CustomContextMenu);

    ui->fsTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    localFileModel = new LocalFileSystemModel(this);
    localFileModel->setObjectName(QStringLiteral("LocalFileSystemModel"));
    ui->fsTreeView->setModel(localFileModel);
    ui->fsTreeView->setColumnHidden(1, true);
    ui->fsTreeView->setColumnHidden(2, true);
    const QList<QPair<int, int>> localWidths{{0, 250}, {3, dateWidth}, {4, 60}};
    for (const auto &width : localWidths)
        ui->fsTreeView->header()->resizeSection(width.first, width.second);
    ui->fsTreeView->sortByColumn(0, Qt::AscendingOrder);
    navigation()->connectNavigation();
}

QString MainWindow::getTempPath() const
{
    return runTempFolder ? runTempFolder->path() : QString();
}

bool MainWindow::isLocked() const
{
    return ui->centralStackedWidget->currentIndex() == 0;
}
