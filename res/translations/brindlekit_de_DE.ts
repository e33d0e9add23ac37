<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ – Info</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software von Drittanbietern</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Kopieren von %1.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Der Kopiervorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Der Ordner %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>Der Zufallszahlengenerator ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>Der Tresorschlüssel kann nicht in der Sicherung gespeichert werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>Die Sicherung kann nicht auf den Datenträger geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Es gibt nichts zu sichern, da Ihr Tresor keine Daten enthält.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Der Tresor %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>Tresor „%1“ wird gespeichert</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>Der Tresor konnte nicht gespeichert und daher nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sicherung läuft...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>Tresor „%1“ wird gesichert</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>Größe des Tresors „%1“ wird ermittelt</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>Alte Sicherungen werden entfernt</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Die Sicherung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>Die Sicherung wurde abgebrochen. Es wurde keine Sicherung erstellt.</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>Der Tresor wird gerade gespeichert; die Sicherung wurde nicht erstellt. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>Die Sicherung konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Am Sicherungsspeicherort befindet sich keine Sicherungsdatei.</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Tresor wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>Frühere Version wird wiederhergestellt</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>Die Liste der Tresore kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Kennwort erstellen</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Kennwort erstellen:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Kennwort bestätigen:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Kennworthinweis (optional):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Kennworthinweis soll Sie an Ihr Kennwort erinnern, für andere aber zu vage sein.&lt;/p&gt;&lt;p&gt;Beispiel: Für das Kennwort &lt;b&gt;Blue#Harbour1987&lt;/b&gt; der Hinweis &lt;b&gt;erstes Boot, Jahr unseres Kennenlernens&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Kennwortstärke:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>„%1“ kann nicht kopiert, ausgeschnitten oder gezogen werden: Der Name enthält „|“.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Aktuelles Kennwort eingeben:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Neues Kennwort eingeben:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Neues Kennwort erneut eingeben:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Kennworthinweis (optional):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Kennworthinweis soll Sie an Ihr Kennwort erinnern, für andere aber zu vage sein.&lt;/p&gt;&lt;p&gt;Beispiel: Für das Kennwort &lt;b&gt;Blue#Harbour1987&lt;/b&gt; der Hinweis &lt;b&gt;erstes Boot, Jahr unseres Kennenlernens&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Kennwortstärke:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>Elemente werden verschoben...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Datei wird kopiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element wird verschoben...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elemente werden verarbeitet...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Element wird kopiert...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1 „%2“ nach „%3“!</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Fehler beim Verschieben von</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Speicherort ist bereits ein Element mit demselben Namen vorhanden. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Fehler beim Verschieben</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Fehler beim Kopieren</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>Elemente werden für ein anderes Programm entschlüsselt</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Möchten Sie die Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Diese Frage nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>Liste der Tresore wird gespeichert</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>Das Laufwerk hat nicht rechtzeitig geantwortet; der Vorgang wird im Hintergrund fortgesetzt.</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>Tresor „%1“ wird geladen</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>Tresor „%1“ wird gespeichert</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>Der Tresor %1 konnte nicht gespeichert werden; Ihre Änderungen bleiben erhalten, bis das Speichern möglich ist. Fehler: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Die Liste der Tresore konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Möglicherweise befindet er sich auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt. Fehler: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>Der Dateibefehl</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>Warten auf die Dateien in Bearbeitung</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>Das Laufwerk hat nicht rechtzeitig geantwortet, daher wurde der Tresor nicht geöffnet. Überprüfen Sie das Laufwerk, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> – Ein Tresor mit dem angegebenen Namen ist bereits vorhanden. Geben Sie einen anderen Tresornamen an, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> – Ein Tresor mit demselben Namen ist bereits vorhanden.
Geben Sie einen neuen Namen ein.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Dieser Tresor kann nicht hinzugefügt werden. Fehler: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> – Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>Anmeldung beim Cloudkonto</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>Verbindung zum Cloudkonto wird hergestellt</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Das ist nicht das richtige Kennwort für diesen Tresor. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>Tresorschlüssel wird überprüft...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>FilesController</name>
    <message>
        <source>Listing the files</source>
        <translation>Dateien werden aufgelistet</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 ist weder ein Verzeichnis noch eine Datei. Diese App verschlüsselt nur Verzeichnisse oder Dateien. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>Diese Verknüpfungen wurden ausgelassen:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>Versteckte Dateien und Ordner werden nicht zum Tresor hinzugefügt. Ausgelassen: %1, in:
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Wird verschlüsselt...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>Dateien werden untersucht</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Die ausgewählte Datei kann nicht verschlüsselt werden. Möglicherweise liegt dies an einer Einschränkung des Dateisystems des USB-Sticks, oder das Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier können keine Dateien hinzugefügt werden.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> – Zu verschlüsselnde Dateien auswählen</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Die ausgewählten Dateien werden extrahiert nach: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>Elemente werden aufgelistet</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kann einige der ausgewählten Elemente nicht extrahieren.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind, und kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>Ordner werden vorbereitet</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kann in Ihrem Pfad kein Verzeichnis erstellen.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Der Ordner enthält bereits eine Datei „%1“. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Wird entschlüsselt...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Wählen Sie einen Ordner aus, in den die Datei(en) extrahiert werden sollen:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>Der Ordner %1 kann nicht in sich selbst kopiert werden.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Datei wird verschoben...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Datei wird kopiert...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>Diese Dateien konnten nicht verschoben werden:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>Diese Dateien konnten nicht kopiert werden:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>Datei wird in ihrem Programm geöffnet</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>Das Programm für %1 wurde noch nicht gestartet. Die Datei wird geöffnet, sobald es gestartet ist.</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>Die geöffnete Datei wird in ihrem Tresor gespeichert...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>Die Änderungen an %1 befinden sich noch nicht im Tresor, daher wird die Datei nicht erneut geöffnet: Die geöffnete Kopie enthält die Änderungen.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>Der temporäre Ordner %1 kann nicht verwendet werden, daher können Tresordateien nicht in ihren Programmen geöffnet werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>Die Datei %1 konnte nicht in den temporären Ordner entschlüsselt werden.</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Die Anwendung kann die Datei nicht öffnen, da kein Editor für diesen Dateityp gefunden wurde.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Die Datei [%1] ist ungültig und kann weder geöffnet noch entschlüsselt werden.</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 enthält bereits eine Datei „%2“. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Die geöffneten Dateien werden in ihren Tresoren gespeichert...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 ist in seinem Programm noch geöffnet. Änderungen, die dort ab jetzt gespeichert werden, werden nicht im Tresor gespeichert; beim Sperren oder Beenden werden Sie gefragt, ob die Datei zurückgelegt werden soll.</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 befindet sich nicht mehr in seinem Tresor, daher wurden die in seinem Programm gespeicherten Änderungen nicht übernommen. Beim Sperren oder Beenden werden Sie gefragt, ob die Datei zurückgelegt werden soll.</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>Es können nicht alle Dateien hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>Die Datei %1 wurde während des Hinzufügens geändert und daher nicht gespeichert. Fügen Sie sie erneut hinzu, sobald sie sich nicht mehr ändert.</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>Die Datei kann nicht extrahiert werden.</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>Ein Tresor aus einer früheren Version wurde erkannt.
Anleitungen zum Aktualisieren finden Sie auf der Lockora-Website.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>Der Ordner %1 kann nicht in %2 umbenannt werden. Stellen Sie sicher, dass Ihr USB-Stick nicht schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>%1 kann nicht geschrieben werden. Stellen Sie sicher, dass Ihr USB-Stick nicht schreibgeschützt ist.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> – Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> – Kennwort erstellen</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 kann nicht fortfahren, da sich bereits ein Tresor auf dem USB-Stick befindet. Entfernen Sie ihn, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Das ist nicht das richtige Kennwort für diesen Tresor. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Geben Sie Ihr Kennwort ein, um den Tresor zu entsperren:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Tresorschlüssel wird aktualisiert...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Für diesen Tresor wurde keine Indexdatei gefunden. Führen Sie eine Reparatur durch.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Auf dem USB-Stick ist bereits ein Tresor vorhanden. Möchten Sie diesen Tresor verwenden?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Stellen Sie sicher, dass Ihr USB-Stick formatiert und nicht schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> – Anleitung</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>Datei %1 nicht gefunden</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>Zielordner %1 kann nicht erstellt werden: Es ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>Zielordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>Quelldatei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>Das Paket endet innerhalb eines Eintrags</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>Beschädigter Eintragspfad</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>Eintragspfad „%1“ abgelehnt</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>Beschädigte Eintragsdaten von %1</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>Beschädigter Verknüpfungseintrag %1</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>Eintragspfad „%1“ abgelehnt: %2 ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>Ordner %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>Eintrag %1 gibt %2 Bytes an</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>Ausgabedatei %1 kann nicht geöffnet werden: Sie ist bereits vorhanden</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>Ausgabedatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>Fehler beim Schreiben in %1</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>Fehler beim Dekomprimieren</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>Eintrag %1 ist beschädigt: Die Daten enden vorzeitig</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>Eintrag %1 ist beschädigt</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>Eintrag %1 wird beim Dekomprimieren größer als angegeben</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>Eintrag %1 ergibt dekomprimiert %2 Bytes statt %3</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>Warten auf ein Element, das verwendet wird...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Zeitüberschreitung bei der Verbindung zum Remoteserver</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Das Zertifikat des Servers ist nicht vertrauenswürdig.</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 befindet sich nicht mehr im Tresor.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>Der Name %1 ist für einen Dateinamen an diesem Speicherort zu lang.</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>%1 konnte nicht entschlüsselt werden: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 ist weder eine Datei noch ein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Ordner %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind.</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Hier können Sie keinen Ordner erstellen.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Geben Sie einen Namen für den neuen Ordner ein:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ein Ordner mit dem angegebenen Namen ist bereits vorhanden. Geben Sie einen anderen Ordnernamen an, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Geben Sie einen neuen Namen ein:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Die Dateinamenerweiterung wird geändert. Möchten Sie das Element wirklich umbenennen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ein Element mit dem angegebenen Namen ist bereits vorhanden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Die Liste der Tresore konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Sie haben ausgewählt, den Tresor [%1] zu löschen. Alle Dateien in diesem Tresor werden ebenfalls gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>Dateien des Tresors werden entfernt</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Einige Dateien des Tresors %1 konnten nicht aus %2 entfernt werden.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software von Drittanbietern</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora ist freie Software: Sie können sie unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder ändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version.&lt;/p&gt;&lt;p&gt;Lockora wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der MARKTGÄNGIGKEIT oder EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Weitere Einzelheiten finden Sie in der GNU General Public License weiter unten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. und andere Mitwirkende. Qt wird unter der GNU Lesser General Public License Version 3 (LGPL-3.0) verwendet, die unten wiedergegeben ist; der Quellcode ist unter &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; und über die Paketquellen Ihres Systems erhältlich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL ist unter der Apache License 2.0 lizenziert, die unten wiedergegeben ist; der Quellcode ist unter &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt; erhältlich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora wurde mit der folgenden Software erstellt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die LGPL-3.0 baut darauf auf:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>Auf diesem Computer ist kein Webbrowser vorhanden, um die Seite zu öffnen. Die Adresse lautet:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Geben Sie einen Namen für den neuen Ordner ein:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Fehler beim Erstellen des Verzeichnisses „%1“</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Geben Sie einen neuen Namen ein:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ein Element mit dem angegebenen Namen ist bereits vorhanden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Die Anwendung kann eine Datei nicht umbenennen.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>Laufende Befehle werden beendet...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 wurde nicht rechtzeitig beendet. Die Tresore bleiben geöffnet; sperren Sie sie erneut, sobald der Vorgang beendet ist.</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>Der Aufbau des Suchindex wurde nicht rechtzeitig beendet. Die Tresore bleiben geöffnet; sperren Sie sie erneut, sobald der Vorgang beendet ist.</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Die geöffneten Dateien werden in ihren Tresoren gespeichert...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>Die geöffneten Dateien werden noch in ihren Tresoren gespeichert. Die Tresore bleiben geöffnet; sperren Sie sie erneut, sobald der Vorgang beendet ist.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>Die Änderungen an %1 konnten nicht im Tresor gespeichert werden. Die Tresore bleiben geöffnet, damit die Änderungen nicht verloren gehen: Speichern Sie die Datei erneut, oder bewahren Sie eine Kopie an einem anderen Ort auf.</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>Rückfrage zu geöffneten Dateien</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1 wurde geändert, nachdem die Datei ihren Tresor verlassen hat, und es ist kein Tresor geöffnet, der sie aufnehmen kann. Änderungen verwerfen?</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> Verwerfen </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> Behalten </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1 wurde geändert, nachdem die Datei ihren Tresor verlassen hat. Als neue Datei in %2 zurücklegen oder die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> Zurücklegen </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>Die geöffneten Dateien werden in ihre Tresore zurückgelegt...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Protokollierung aktiviert. Die Protokolldatei wird hier erstellt:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Die Webseite wird geöffnet</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>Diese App wird auf einem Qarro Charger ausgeführt und befindet sich im schreibgeschützten Modus.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Speicherort ist bereits eine Datei mit demselben Namen vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1 „%2“ nach „%3“!</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Fehler beim Verschieben</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Fehler beim Kopieren</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element wird verschoben...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Element wird kopiert...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>Diese Elemente befinden sich nicht mehr dort, wo sie kopiert oder ausgeschnitten wurden, und wurden übersprungen:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Fehler beim Verschieben von</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>Diese Elemente befinden sich nicht mehr an ihrem Ort und wurden nicht verschoben:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>Diese App wird auf einem Pellmor-Gerät ausgeführt und befindet sich im schreibgeschützten Modus.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> – Optionen</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> – Info</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>Das Kennwort wurde nicht geändert: %1 kann nicht gelesen werden (Fehler=%2).</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>Das Kennwort wurde nicht geändert: %1 kann nicht geschrieben werden (Fehler=%2). Das Laufwerk lässt sich weiterhin mit Ihrem aktuellen Kennwort öffnen.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> – Kennwort ändern</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Das eingegebene aktuelle Kennwort ist ungültig. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>Ihr Kennwort wurde geändert, aber die Einstellungsdatei %1 kann nicht geschrieben werden: Der Kennworthinweis und das Datum der Änderung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>Wählen Sie den Tresor aus, dessen Kennwort Sie ändern möchten.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Kennworthinweis</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ihr %1-Kennwort ist abgelaufen. Für höchste Sicherheit wird empfohlen, das Kennwort regelmäßig zu ändern. Möchten Sie es jetzt ändern?</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>Warten auf einen Ordner, der verwendet wird</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Fehler der Dateiüberwachung</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>Auf das Laufwerk kann nicht geschrieben werden: %1 befindet sich im schreibgeschützten Modus.</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>Das Kennwort wurde nicht geändert: %1 kann nicht geschrieben werden, und die alten Schlüsseldateien konnten noch nicht alle zurückgelegt werden. Das Laufwerk lässt sich weiterhin mit Ihrem aktuellen Kennwort öffnen; die alten Dateien werden beim nächsten Entsperren des Laufwerks zurückgelegt.</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Kennwort wird geändert...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>Die Kennwortänderung dauert länger als erwartet, da das Laufwerk langsam schreibt. Das Fenster ist wieder bereit, sobald der Vorgang beendet ist.</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>Der Suchindex wird noch aufgebaut: Die Suche findet möglicherweise noch nicht alle Elemente.</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>Aufbau des Suchindex wird beendet...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>Suchindex wird aufgebaut...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>Der Einstellungsordner %1 ist beschädigt: Er ist eine Verknüpfung zu einem anderen Ort. Es wurde nichts hineingeschrieben.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>Auf das Laufwerk %1 kann nicht geschrieben werden (es ist möglicherweise schreibgeschützt oder schreibgeschützt eingebunden), daher kann %2 darauf nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>Auf das Laufwerk %1 kann nicht geschrieben werden (es ist möglicherweise schreibgeschützt oder schreibgeschützt eingebunden). %2 wird im schreibgeschützten Modus ausgeführt: Sie können Ihre Dateien öffnen und extrahieren, aber auf dem Laufwerk kann nichts geändert werden.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Sprache auswählen]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Geben Sie Ihr Kennwort ein</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Kennwort vergessen?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mein Tresor</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Onlinesupport...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Datei(en) speichern unter</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>In Ordner verschieben...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Vorgängerversionen anzeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Daten sichern</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Synchronisierungspartner hinzufügen</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synchronisierungsstatus</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Tresor sichern</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstelldatum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Hier einen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Hier eine Datei hinzufügen oder einen Ordner erstellen</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Dateiverweis löschen</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Meine geschützten Dateien</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % belegt)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Bitte warten Sie, bis der Suchindex aufgebaut ist...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 – Löschen der Datei bestätigen</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ungültiger Name des aktuellen Elements.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Doppelter Elementname.</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>Dieser Tresor befindet sich im schreibgeschützten Modus.</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1, Tresorschutz: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>%1 von %2 auf dem Datenträger frei (%3% belegt)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Möglicherweise befindet er sich auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Möglicherweise befindet er sich auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt. Fehler: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Die Anwendung kann die Datei nicht öffnen, da kein Editor für diesen Dateityp gefunden wurde.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: Seine Indexdatei ist beschädigt. Seine Dateien bleiben auf dem Laufwerk, und durch eine Reparatur des Tresors werden sie wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Willkommen beim Assistenten für neue Geräte.

Dieser Assistent führt Sie durch die Einrichtung eines neuen eigenständigen USB-Sticks.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Wählen Sie ein USB-Laufwerk aus der folgenden Liste aus </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Brindle lädt Daten herunter und kopiert sie, um Ihren USB-Stick portabel zu machen. Dieser Vorgang kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Setupdateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Daten werden auf den USB-Stick kopiert</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Das Gerät wurde erfolgreich konfiguriert.

Sie können diesen Assistenten jetzt schließen und das Gerät entfernen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 – Neuer USB-Stick</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>Auf dem Laufwerk %1 befindet sich bereits ein Tresor. Es wird nicht erneut eingerichtet, damit nichts darauf verloren geht.</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>Das Laufwerk %1 ist nicht mehr vorhanden oder enthält inzwischen einen Tresor. Es wurde nichts darauf geschrieben.</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>Das heruntergeladene Paket enthält kein %1. Es wurde nichts auf das Laufwerk geschrieben.</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>Das Programm %1 kann nicht gelesen werden. Es wurde nichts auf das Laufwerk geschrieben.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>%1 kann nicht geschrieben werden. Stellen Sie sicher, dass der USB-Stick nicht schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>Die Liste der Tresore dieses Laufwerks konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>Die Daten konnten nicht vollständig auf den USB-Stick %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>Neuer USB-Stick wird eingerichtet</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Die Installation ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Fehler bei der Überprüfung der Downloadsignatur.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Ablauf des Kennworts</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Ablauf in Tagen:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Zeitlimit deaktiviert</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Zeitlimit der Anwendung</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Zeitlimit in Minuten:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bestätigung beim Löschen von Dateien</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Bevorzugte Verschlüsselungsmethode:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 Bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 Bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 Bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 Bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Bereitstellungsoptionen</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Bereitstellungsort</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Ordner „Favoriten“</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Laufwerkbuchstabe</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Aufbewahrung von Sicherungen</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Automatische Aufbewahrung von Sicherungen aktivieren</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Anzahl aufzubewahrender Sicherungen:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Sicherungsoptionen</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Sicherungsspeicherort</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Anwendungsdaten</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Eigene Dokumente</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Option für separate Tresorkennwörter aktivieren</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Wenn diese Option aktiviert ist, kann der Benutzer das Kennwort eines einzelnen Tresors ändern.</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>Gespeichertes Kennwort zurücksetzen</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Diese Schaltfläche löscht das gespeicherte Kennwort, das im Anmeldebildschirm angeboten wird.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Wenn diese Option aktiviert ist, wird die Anwendung bei jeder Anmeldung gestartet.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Sie müssen die Anwendung neu starten, damit diese Änderungen wirksam werden.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Kennwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>Der Kennworthinweis darf nicht mit dem Kennwort übereinstimmen.</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>Der Kennworthinweis darf das Kennwort nicht enthalten.</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Verwenden Sie nur englische Zeichen (keine Umlaute).</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>Während der Ausführung dieser Anwendung ist ein Problem aufgetreten.
Klicken Sie auf „OK“, um dieses Problem zu melden, oder auf „Abbrechen“, um das Programm zu beenden.

Wenn dieses Problem häufiger auftritt und Sie uns mitteilen können,
wie es sich reproduzieren lässt, wenden Sie sich bitte an </translation>
    </message>
    <message>
        <source>
Please download the latest beta from our download page and verify
if the problem is still in the latest beta. The download link for
beta releases is at the bottom of the download page.

Problem data:
Filename: %1 (%2)
Function: %3 condition %4</source>
        <translation>
Laden Sie die neueste Betaversion von unserer Downloadseite herunter, und prüfen Sie,
ob das Problem in der neuesten Betaversion weiterhin auftritt. Der Downloadlink für
Betaversionen befindet sich unten auf der Downloadseite.

Problemdaten:
Dateiname: %1 (%2)
Funktion: %3, Bedingung %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Ein Problem ist aufgetreten</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>Bericht wird gesendet...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Bericht senden</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Der Bericht wurde erfolgreich gesendet.</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Fehler beim Senden des Berichts!
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>Der Dienst für Problemberichte ist in diesem Lockora-Build nicht eingerichtet. Der Bericht wurde nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>Der Ordner %1 kann nicht vollständig auf das Laufwerk geschrieben werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> – Tresoreigenschaften</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> – Ordnereigenschaften</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Tresor wird repariert</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Tresor laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Der Speicherort des Tresors ist zugänglich, aber der Tresor konnte nicht geladen werden. Möchten Sie versuchen, den Tresor zu reparieren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Tresor beschädigt!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Tresorbeschädigung erkannt. Möchten Sie jetzt versuchen, den Tresor zu reparieren?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Jetzt reparieren</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Später reparieren</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Verwaiste Dateien entfernen</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Link-Adresse kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Willkommen bei der Wiederherstellung.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Dieser Assistent führt Sie durch die Wiederherstellung der aktuellen Daten aus einer früheren Sicherung.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Wählen Sie den Speicherort aus, der aus der Sicherungsdatei wiederhergestellt werden soll, und klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie die wiederherzustellende Sicherung aus, und klicken Sie auf „Weiter“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Verschlüsselungsschlüssel für die ausgewählte Sicherung ist nicht verfügbar. &lt;/p&gt;&lt;p&gt;Die Sicherung enthält eine Kopie des Schlüssels, die jedoch durch ein Kennwort geschützt ist.&lt;/p&gt;&lt;p&gt;Geben Sie das Kennwort ein, das beim Erstellen der Sicherung verwendet wurde, und klicken Sie auf „Weiter“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kennwort:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie haben ein falsches Kennwort eingegeben. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gehen Sie zurück, und versuchen Sie es erneut.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn Sie auf „Wiederherstellen“ klicken, werden alle Daten im ausgewählten Tresor durch die Daten aus der Sicherung ersetzt.&lt;/p&gt;&lt;p&gt;Klicken Sie auf „Zurück“, wenn Sie vorher noch etwas ändern möchten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die gesicherten Daten werden wiederhergestellt.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Es sind keine weiteren Sicherungsdateien verfügbar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Daten wurden erfolgreich wiederhergestellt.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Sie können diesen Assistenten jetzt schließen und auf die wiederhergestellten Daten zugreifen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 – Wiederherstellungs-Assistent</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Wählen Sie den wiederherzustellenden Tresor aus</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Anderer, nicht aufgeführter Tresor</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Vor %n Tag</numerusform>
            <numerusform>Vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>Schlüssel der Sicherung wird überprüft</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>Ist der wiederherzustellende Tresor eine Sicherung Ihres Telefons?</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>Kennwort wird überprüft</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>Ein Kopiervorgang wird ausgeführt. Warten Sie, bis er abgeschlossen ist; danach können Sie die Wiederherstellung starten.</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>Der Tresor %1 befindet sich nicht mehr auf diesem Laufwerk.</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>Wiederhergestellter Tresor</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>Es gibt kein Laufwerk, auf dem dieser Tresor wiederhergestellt werden kann.</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>Wiederhergestellter Tresor wird eingesetzt</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>Die Wiederherstellung wurde beendet.</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>Die Versionsdatei des wiederhergestellten Tresors kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>Der wiederhergestellte Tresor kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>Liste der Tresore wird geschrieben</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>Die Liste der Tresore kann nicht geschrieben werden. Der wiederhergestellte Tresor fehlt möglicherweise nach einem Neustart.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>Tresor wird zurückgelegt</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>Der Tresor %1 konnte nicht erneut geöffnet werden.</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>Der Tresor konnte nicht wiederhergestellt werden. Er ist unverändert.
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Tresor wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>Wiederhergestellter Tresor wird geöffnet</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>Sicherungen werden aufgelistet</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>Diese Sicherung gibt für ihren Tresor den Namen „%1“ an, der kein gültiger Tresorname ist. Sie kann nicht als neuer Tresor wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>Der frühere Inhalt des Tresors befindet sich in %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>Der Tresor konnte nicht wiederhergestellt werden.
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>Die Wiederherstellung des Tresors %1 wurde erst nach ihrer Wartezeit beendet und rückgängig gemacht. Der Tresor ist unverändert.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>Die Wiederherstellung des Tresors %1 wurde erst nach ihrer Wartezeit beendet und konnte nicht rückgängig gemacht werden. Der frühere Inhalt des Tresors befindet sich in %2.</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>Die Synchronisierung des Tresors %1 wurde nicht rechtzeitig beendet.</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>Der Tresor %1 konnte nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>Der Tresor wird zurückgelegt; Sie werden benachrichtigt, sobald das abgeschlossen ist.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>Eine frühere Wiederherstellung des Tresors %1 wurde abgebrochen. Sie wurde rückgängig gemacht: Der Tresor ist wieder so wie vor dieser Wiederherstellung. Starten Sie diese Wiederherstellung erneut.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>Eine frühere Wiederherstellung des Tresors %1 wurde nicht abgeschlossen und bleibt unverändert. Der frühere Inhalt des Tresors befindet sich in %2.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Frühere Wiederherstellung wird abgeschlossen</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>Eine frühere Wiederherstellung wird noch abgeschlossen. Schließen Sie den Assistenten und starten Sie diese Wiederherstellung gleich noch einmal.</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>Dieser Tresor wird mit Ordnern auf einem Computer synchronisiert. Die Wiederherstellung lässt weg, was die letzte Synchronisierung festgehalten hat; daher führt die nächste Synchronisierung den Tresor und diese Ordner zusammen: Sie löscht nichts, und Dateien, die seit der Sicherung gelöscht wurden, sind wieder da.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>Die Wiederherstellung des Tresors %1 wurde erst nach ihrer Wartezeit beendet, während der Tresor noch geöffnet ist, und wurde nicht rückgängig gemacht. Der frühere Inhalt des Tresors befindet sich in %2.</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>Der Tresor bleibt vorerst so, wie er wiederhergestellt wurde. Die Wiederherstellung wird beim nächsten Entsperren der Tresore abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Wählen Sie unten eine wiederherzustellende Datei aus:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Wiederherstellen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>Die frühere Version kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>Die Datei des Tresors kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Wiederherstellen der Datei.</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>Der Index des Tresors kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 – Vorgängerversion wiederherstellen</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (Revision %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>Diese frühere Version kann nicht wiederhergestellt werden: Sie ist keine Datei dieses Tresors.</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>Die frühere Version konnte nicht wiederhergestellt werden; die Datei ist unverändert.
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>Der temporäre Ordner %1 kann nicht verwendet werden, daher können Tresordateien nicht in ihren Programmen geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>Zu synchronisierende Änderungen werden gezählt</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>Synchronisierungsprüfungen werden beendet</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Liste der zu synchronisierenden Dateien wird abgerufen...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronisierung läuft</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>Synchronisierung wird beendet</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>Elemente werden entschlüsselt...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>Einige Elemente konnten nicht übergeben werden:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Ihr Kennwort ist falsch. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>Anmeldung wird gesperrt</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Sie haben die maximale Anzahl von Anmeldeversuchen (10) überschritten. Sie müssen 1 Minute warten, bevor Sie sich erneut anmelden können.</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>Ihr Tresor wurde auf ein neues Format mit verbesserter Sicherheit aktualisiert. Er kann nur mit dieser oder künftigen Versionen von %1 geöffnet werden. Wenn Sie diesen Tresor auf anderen Geräten verwenden, muss dort die neueste Version von %1 oder der zugehörigen mobilen Apps ausgeführt werden.</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>Die Schlüsseldateien konnten vor ihrer Aktualisierung nicht nach %1 kopiert werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Kennwort wird überprüft...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>Das Laufwerk hat nicht rechtzeitig geantwortet, daher wurden die Tresore nicht geöffnet. Überprüfen Sie das Laufwerk, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>Die Schlüsseldatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>Die Schlüsseldatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>Tresorliste wird konvertiert...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fehler beim Lesen der Dateisystemdatei (Fehler=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>Die Tresorliste %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Tresorschlüssel wird aktualisiert...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>Schlüssel kann nicht abgerufen werden</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>die Indexdatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>Schlüsselmetadaten können nicht abgerufen werden</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>Schlüssel kann nicht festgelegt werden</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>Der Schlüssel des Tresors in %1 konnte nicht aktualisiert werden (%2). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>Eine unterbrochene Änderung der Schlüsseldateien kann nicht abgeschlossen werden: %1 kann nicht geschrieben oder gelesen werden. Sonst wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Der Tresor auf Ihrem USB-Stick fehlt. Möchten Sie einen neuen Tresor erstellen?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Frühere Wiederherstellung wird abgeschlossen</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>„%1“: Eine abgebrochene Wiederherstellung wurde rückgängig gemacht. Der Tresor ist wieder so wie vor dieser Wiederherstellung.</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>„%1“: Eine frühere Wiederherstellung wurde nicht abgeschlossen und bleibt unverändert. Der frühere Inhalt des Tresors befindet sich in %2.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle – Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle – Updatekonfiguration</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Wie oft möchten Sie nach Updates suchen?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal pro Woche</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal pro Monat</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Es wird nach Updates gesucht... Bitte warten</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> – Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Vielen Dank, dass Sie %1 verwenden.
Sie verwenden %1 %2. Zurzeit sind keine Updates verfügbar.
Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>Fehler bei der Suche nach Updates:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>Der Online-Updatedienst ist in diesem Lockora-Build nicht eingerichtet.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>Der Ordner %1 ist nicht leer. Es wurde nichts entpackt.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>Das Paket %1 konnte nicht entpackt werden:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>Die Programmdatei wurde nach %1 entpackt.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Es wird nach Updates gesucht... Bitte warten</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> – Neue Version verfügbar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> – Updatekonfiguration</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>Die Updateeinstellung konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Update wird heruntergeladen...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Die Anwendung konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Fehler bei der Überprüfung der Downloadsignatur.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Die Anwendung installiert jetzt das Update und wird neu gestartet.</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>Das Update konnte nicht gestartet werden:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>Ein unterbrochenes Update konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>Das Update auf Version %1 wurde nicht installiert: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>Ein unterbrochenes Update auf Version %1 wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>Starten Sie %1 erneut, um die neue Version zu verwenden.</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1 wurde auf Version %2 aktualisiert.</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>Das Update auf Version %1 wurde installiert, aber das Programm auf dem Laufwerk meldet Version %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>Das Update auf Version %1 wurde unterbrochen und nicht installiert.</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>%1 kann auf diesem Laufwerk nicht aktualisiert werden: Auf das Laufwerk kann nicht geschrieben werden (es ist möglicherweise schreibgeschützt oder schreibgeschützt eingebunden).</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>Das laufende Programm wurde nicht beendet</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>Das Updatepaket konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>Das Updatepaket ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>Das Updatepaket würde Dateien ersetzen, die nicht zum Programm gehören</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>Eine Datei des Programms auf dem Laufwerk ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>Auf das Laufwerk konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>Das Update wurde unterbrochen</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>Der Grund ist nicht bekannt</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>Das Ergebnis des letzten Updates konnte nicht gelesen werden. %1 auf diesem Laufwerk hat die Version %2.</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>Das Laufwerk ist voll</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>Die Updateadresse %1 ist keine HTTPS-Adresse einer Datei.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>Der temporäre Ordner %1 ist nicht privat.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>Der Download wurde an %1 umgeleitet; dies wird abgelehnt.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>%1 kann nicht ausführbar gemacht werden.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>%1 kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>Der Download ist größer als %1 MiB und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>Das Updatepaket gibt seine Version nicht an.</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>Das Updatepaket hat die Version %1, nicht die angebotene Version %2.</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>Das Updatepaket (Version %1) ist nicht neuer als dieses Programm (Version %2).</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>Das Updatepaket hat keine Signaturdatei: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>Das Updatepaket konnte nicht entpackt werden: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>Die Datei %1 im Updatepaket ist nicht mit dem Schlüssel signiert, dem dieses Programm vertraut.</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>Diese Version von Lockora hat keinen Schlüssel zum Prüfen von Updatepaketen.</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>Das Updatepaket hat keine Signaturdatei.</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>Die Signaturdatei des Updatepakets enthält keine Signatur.</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>Das Updatepaket ist unvollständig: Es endet innerhalb eines Eintrags.</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>Das Updatepaket ist nicht mit dem Schlüssel signiert, dem dieses Programm vertraut, oder es wurde verändert.</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>Das Updatepaket konnte zum Prüfen seiner Signatur nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>Das Updatepaket konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Das Updatepaket konnte nicht entpackt werden.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Synchronisierung der Dateien jetzt starten.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Es muss %n Datei synchronisiert werden.</numerusform>
            <numerusform>Es müssen %n Dateien synchronisiert werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Wählen Sie einen Zielordner aus:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Die Datei %1 kann nicht zum Lesen geöffnet werden.
Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Die Datei %1 kann nicht zum Schreiben geöffnet werden.
Fehler: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>Kein Fehler.</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Allgemeiner Fehler.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Der Dateiname enthält Zeichen, die nicht auf allen Plattformen zulässig sind, und kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>Die Datei ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Die ausgewählte Datei kann nicht verschlüsselt werden. Möglicherweise liegt dies an einer Einschränkung des Dateisystems des USB-Sticks, oder das Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>Die Datei kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>Das Element wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>Das Zielverzeichnis ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>Ungültiger Zeiger.</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>Der Tresor ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>Falscher Schlüssel.</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>Das Element ist durch einen anderen Thread gesperrt.</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>Daten können nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>Daten können nicht vom Datenträger gelesen werden.</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>Aktion abgebrochen.</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>Tresor nicht gefunden.</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>Verschlüsselungsfehler.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>Die Datei wurde während des Hinzufügens geändert.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>Das Laufwerk von %1 ist voll: Es sind noch %2 frei.</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>Das Laufwerk von %1 ist voll.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>Das Laufwerk von %1 ist voll: Dafür sind dort mindestens %2 freier Speicherplatz erforderlich, frei sind %3.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>Das Laufwerk von %1 ist voll: Dafür sind dort mindestens %2 freier Speicherplatz erforderlich.</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>Das Dateisystem des Ziellaufwerks kann keine so große Datei aufnehmen (4 GiB oder mehr).</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Die Datei %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Die Datei [%1] ist ungültig und kann weder geöffnet noch entschlüsselt werden. Sie ist beschädigt, wurde manipuliert oder gehört zu einer anderen Lizenz.
Sie können den Dateiverweis löschen oder überprüfen, ob das Laufwerk angeschlossen ist, und es erneut versuchen.</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>Ordner können nicht tiefer als %n Ebene verschachtelt werden.</numerusform>
            <numerusform>Ordner können nicht tiefer als %n Ebenen verschachtelt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>Ordnerinformationen werden aktualisiert</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Wird verschlüsselt...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschätzte Restdauer:</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>Synchronisierung beendet: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>Synchronisierung abgebrochen.</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>Der Tresor ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>Die Liste der Synchronisierungspartner konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Es sind keine Synchronisierungspartner definiert.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>Für diesen Computer sind keine Synchronisierungspartner vorhanden.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>Der Tresorordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Synchronisierung wird gestartet auf %1: %2 mit %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Fehler beim Lesen der Synchronisierungsstatusdatei</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synchronisierung fehlgeschlagen: Der Partner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 übersprungen: keine Datei und kein Ordner</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>%1 übersprungen: Ein anderes Element unterscheidet sich nur in der Groß-/Kleinschreibung davon.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Fehler beim Erstellen des Ordners %1</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>Fehler beim Erstellen des Ordners %1 im Tresor</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>%1 übersprungen: Der Ort auf dem Computer ist kein gewöhnlicher Ordner.</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 wird aus dem Tresor auf den Datenträger kopiert: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>Fehler beim Kopieren von %1 auf den Computer: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 wird vom Datenträger in den Tresor kopiert: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>Fehler beim Kopieren von %1 in den Tresor: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>Fehler beim Speichern des Tresorindex (Fehler %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Fehler beim Schreiben der Synchronisierungsstatusdatei</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Prüfung wird gestartet auf %1: %2 mit %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 wurde während der Synchronisierung geändert und wird beim nächsten Durchlauf berücksichtigt</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>Synchronisierung fehlgeschlagen: Der Ordner %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>Synchronisierung fehlgeschlagen: An %1 ist ein anderes Laufwerk eingebunden</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>Der Ordner %1 wird bereits mit dem Tresor %2 synchronisiert.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>Der Ordner %1 enthält %2 oder liegt darin, und dieses Element wird bereits mit dem Tresor %3 synchronisiert.</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Synchronisierungsfortschritt:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> – Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Tresor %1 von %2 wird synchronisiert</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Es wurden keine Elemente synchronisiert.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Die Synchronisierung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Die Reparatur wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> – Bestätigung des Löschvorgangs</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Auswahl speichern und nicht mehr fragen</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>%1 übersprungen: Das Element befindet sich nicht mehr im Tresor.</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 übersprungen: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>Ordner %1 im Tresor beibehalten: Er ist nicht leer.</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>Aus dem Tresor löschen: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>Fehler beim Löschen von %1 aus dem Tresor</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>Nicht aus dem Tresor löschen: %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>%1 übersprungen: Das Element befindet sich nicht mehr auf dem Computer.</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 übersprungen: keine Datei und kein Ordner</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>Ordner %1 auf dem Computer beibehalten: Er ist nicht leer.</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>Vom Datenträger löschen: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>Fehler beim Löschen von %1 vom Computer</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>Nicht vom Datenträger löschen: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>Die Synchronisierung wurde nicht abgeschlossen. Der Grund ist im Fortschrittsprotokoll zu sehen.</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>Der unten aufgeführte Ordner wird endgültig aus dem Tresor gelöscht. Möchten Sie fortfahren?
Wenn Sie fortfahren, können Sie diesen Ordner nicht wiederherstellen.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Die unten aufgeführte Datei wird endgültig aus dem Tresor gelöscht. Möchten Sie fortfahren?
Wenn Sie fortfahren, können Sie diese Datei nicht wiederherstellen.

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>Der unten aufgeführte Ordner wird endgültig vom Computer gelöscht. Möchten Sie fortfahren?
Wenn Sie fortfahren, können Sie diesen Ordner nicht wiederherstellen.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Die unten aufgeführte Datei wird endgültig vom Computer gelöscht. Möchten Sie fortfahren?
Wenn Sie fortfahren, können Sie diese Datei nicht wiederherstellen.

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>Synchronisierung abgebrochen: Die restlichen Löschvorgänge wurden nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>Die Reparatur wurde abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>Reparatur der Indexdatei wird gestartet</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>Der Tresor ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>Ein Element wurde aus dem Tresor entfernt, weil seine Datendatei fehlte:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>%n Element wurde aus dem Tresor entfernt, weil seine Datendatei fehlte:</numerusform>
            <numerusform>%n Elemente wurden aus dem Tresor entfernt, weil ihre Datendateien fehlten:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>%1 entfernt: Die zugehörige Datendatei fehlt</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Die geöffneten Dateien werden in ihren Tresoren gespeichert...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>Der Tresor „%1“ bleibt geöffnet: Eine geöffnete Datei wird noch darin gespeichert.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kann nicht fortgesetzt werden, da der verwendete USB-Stick entfernt wurde. Klicken Sie auf „OK“, um %1 zu beenden.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Der Ordner %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Der Kopiervorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>Eine frühere Wiederherstellung dieses Tresors wurde abgebrochen. Sie wird beim nächsten Entsperren der Tresore rückgängig gemacht: Sperren Sie die Tresore, entsperren Sie sie und stellen Sie erneut wieder her. Der frühere Inhalt des Tresors befindet sich in %1.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>Eine frühere Wiederherstellung dieses Tresors wurde nicht abgeschlossen; seine Ordner bleiben unverändert. Der frühere Inhalt des Tresors befindet sich in %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>Die Wiederherstellung kann nicht neben %1 vorbereitet werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Der Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>Für die Wiederherstellung dieser Sicherung ist nicht genügend freier Speicherplatz vorhanden: %1 erforderlich, %2 frei.</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>Die Schlüsseldatei des wiederhergestellten Tresors kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>Der Tresorindex dieser Sicherung kann mit ihrem Schlüssel nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>Der wiederhergestellte Tresor kann nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>Die wiederhergestellte Kopie des Tresors ist nicht bereit.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>Der Tresorordner %1 kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>Der Tresorordner %1 kann nicht zurückgelegt werden: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>Der Tresorordner %1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>Der Tresorordner %1 kann nicht zurückgelegt werden: Sein Wiederherstellungseintrag ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>Der Tresorordner %1 kann nicht zurückgelegt werden: Inzwischen hat eine andere Wiederherstellung dieses Tresors begonnen.</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>Der wiederhergestellte Tresor befindet sich nicht an seinem Platz.</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>Die Wiederherstellung von %1 kann nicht aufgezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Vollständiger Pfad:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Gesamtzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Gesamter Speicherplatz:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Tresorkennwort festlegen</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Tresor reparieren</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Art der Verschlüsselung:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Gesamtzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Gesamter Speicherplatz:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Vollständiger physischer Pfad:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Tresorversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisierungspartner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokaler Ordner</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Tresorordner</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>Der Ordner %1 enthält den Einstellungsordner des Programms oder liegt darin und kann nicht synchronisiert werden.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>Der Ordner %1 enthält einen Tresor oder liegt in einem Tresor und kann nicht synchronisiert werden.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Wählen Sie einen Ordner für die Synchronisierung aus:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>Der Ordner %1 wird bereits mit diesem Tresor synchronisiert.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Der Synchronisierungspartner konnte nicht hinzugefügt werden: Die Partnerliste des Tresors kann nicht %1 werden.</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>Dieser Synchronisierungspartner ist nicht mehr in der Liste des Tresors.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Der Synchronisierungspartner konnte nicht entfernt werden: Die Partnerliste des Tresors kann nicht %1 werden.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Geben Sie ein neues Kennwort zum Verschlüsseln des Schlüssels ein:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Versuchen Sie es erneut, und geben Sie ein Kennwort ein.</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>Das Kennwort des Tresors konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Möchten Sie den Tresor auf die neueste Version aktualisieren?</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>Der Tresor wurde nicht aktualisiert: Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>Der Tresor wurde nicht aktualisiert: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Reparaturfortschritt</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>Der Ordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>Der Tresor wurde nicht repariert: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>Kennwort des Tresors wird gespeichert</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>Tresor wird aktualisiert</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Tresor wird repariert</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>Die Reparatur des Tresors „%1“ kommt seit einiger Zeit nicht voran; das Laufwerk antwortet möglicherweise nicht. Sie wurde angewiesen anzuhalten und endet, sobald das Laufwerk antwortet; Sie erfahren dann, wie sie ausgegangen ist.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>Die Reparatur des Tresors „%1“ ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>Die Reparatur des Tresors „%1“ wurde vor ihrem Ende angehalten; was sie bereits erledigt hatte, ist gespeichert. Reparieren Sie den Tresor erneut, um sie abzuschließen.</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>Synchronisierungspartner wird hinzugefügt</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Geben Sie Ihre E-Mail-Adresse ein:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Geben Sie Ihr Kennwort ein:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Klicken Sie auf den folgenden Link, um Ihr Kennwort zurückzusetzen.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Kennwort zurücksetzen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Ihr Kennwort oder Ihre E-Mail-Adresse ist nicht korrekt. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>Kennwort oder E-Mail-Adresse ist leer. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>Der Cloud-Anmeldedienst ist nicht erreichbar. Überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Maximale Anzahl von Versuchen überschritten. Warten Sie 1 Minute, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>Ihr Kennwort oder Ihre E-Mail-Adresse ist nicht korrekt. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>Der Cloud-Anmeldedienst ist in diesem Lockora-Build nicht eingerichtet.</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Falscher Antwortcode.</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>Willkommen bei Lockora!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Mit diesem Produkt schützen Sie Ihre wertvollen Dokumente, Fotos und anderen Dateien mit einem Kennwort. Mit dem enthaltenen Sicherungsprogramm können Sie Ihre Daten außerdem sichern.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Lesen Sie den folgenden Lizenzvertrag sorgfältig durch.</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>Ich habe den Lizenzvertrag gelesen und stimme ihm zu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Ich habe Folgendes gelesen und stimme zu: Lizenzvertrag und </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Datenschutzerklärung</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 Möglichkeiten, Ihre Dateien zu schützen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dateien auf den Hauptbildschirm ziehen und dort ablegen</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dateien kopieren und auf dem Hauptbildschirm einfügen</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Strg+C / Strg+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klicken Sie auf die Schaltfläche „Dateien hinzufügen“, um Dateien zu suchen und hinzuzufügen.</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Verwenden Sie „Daten sichern“, um Ihre Daten vor Verlust zu schützen.</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
