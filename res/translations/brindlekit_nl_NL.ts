<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ - Info</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>privacyverklaring</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software van derden</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>De map %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Het bestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Het bestand %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>Onvoldoende geheugen om %1 te kopiëren.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Het kopiëren is geannuleerd.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>De map %1 kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>De generator van willekeurige getallen is mislukt.</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>De sleutel van de kluis kan niet in de back-up worden opgeslagen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>De back-up kan niet naar de schijf worden geschreven.</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Er is niets om een back-up van te maken, omdat uw kluis geen gegevens bevat.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Kluis %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>De kluis “%1” wordt opgeslagen</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>De kluis kan niet worden opgeslagen, daarom is er geen back-up van gemaakt: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Back-up maken...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>Back-up van de kluis “%1” maken</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>De grootte van de kluis “%1” wordt bepaald</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>Oude back-ups verwijderen</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>De back-up is voltooid.</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>De back-up is geannuleerd. Er is geen back-up gemaakt.</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>De kluis wordt opgeslagen; de back-up is niet gemaakt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>De back-up kan niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Er staan geen back-upbestanden op de back-uplocatie</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Een kluis terugzetten</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>Een eerdere versie terugzetten</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>De lijst met kluizen kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Wachtwoord maken</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Maak uw wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bevestig uw wachtwoord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Een wachtwoordhint moet u aan uw wachtwoord herinneren, maar te vaag zijn voor anderen.&lt;/p&gt;&lt;p&gt;Voorbeeld: voor het wachtwoord &lt;b&gt;Blue#Harbour1987&lt;/b&gt; de hint &lt;b&gt;eerste boot, jaar dat we elkaar ontmoetten&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>&quot;%1&quot; kan niet worden gekopieerd, geknipt of gesleept: de naam bevat &quot;|&quot;.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Voer uw huidige wachtwoord in:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord in:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord opnieuw in:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Een wachtwoordhint moet u aan uw wachtwoord herinneren, maar te vaag zijn voor anderen.&lt;/p&gt;&lt;p&gt;Voorbeeld: voor het wachtwoord &lt;b&gt;Blue#Harbour1987&lt;/b&gt; de hint &lt;b&gt;eerste boot, jaar dat we elkaar ontmoetten&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>Items verplaatsen...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Bestand kopiëren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Item verplaatsen...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Items verwerken...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Item kopiëren...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; naar &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Kan niet verplaatsen</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Op deze locatie staat al een item met dezelfde naam. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nee </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verplaatsen mislukt</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopiëren mislukt</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>Items ontsleutelen voor een ander programma</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Weet u zeker dat u het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Deze vraag niet meer stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>De lijst met kluizen opslaan</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>Het station reageerde niet op tijd; het werk gaat op de achtergrond verder.</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>De kluis “%1” laden</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>De kluis “%1” wordt opgeslagen</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>De kluis %1 kan niet worden opgeslagen; uw wijzigingen blijven bewaard totdat dat wel lukt. De fout is: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>De lijst met kluizen kan niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Deze kluis kan niet worden geladen. Mogelijk staat deze op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd. De fout is: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>De bestandsopdracht</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>Wachten op de bestanden die worden verwerkt</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>Het station reageerde niet op tijd, daarom is de kluis niet geopend. Controleer het station en probeer het opnieuw.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Er bestaat al een kluis met de opgegeven naam. Geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Er bestaat al een kluis met dezelfde naam.
Voer een nieuwe naam in</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Kan deze kluis niet toevoegen. De fout is: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> - Gebruikersaanmelding</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>Aanmelden bij het cloudaccount</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>Verbinding maken met het cloudaccount</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Dit is niet het juiste wachtwoord voor deze kluis. Wilt u het opnieuw proberen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>De kluissleutel controleren...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Probeer het opnieuw</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 kB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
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
        <translation>De bestanden weergeven</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 is geen map en geen bestand. Deze app versleutelt alleen een map of een bestand. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>Deze koppelingen zijn weggelaten:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>Verborgen bestanden en mappen worden niet aan de kluis toegevoegd. Weggelaten: %1, in:
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>De bestanden bekijken</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Het geselecteerde bestand kan niet worden versleuteld. Dit kan komen door een beperking van het bestandssysteem van de USB-stick, of het station is vol.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier kunnen geen bestanden worden toegevoegd.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Bestanden selecteren om te versleutelen</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Versleutelen</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De geselecteerde bestanden zijn uitgepakt naar: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>De items weergeven</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kan sommige geselecteerde items niet uitpakken.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan en kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>De mappen voorbereiden</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan geen map maken in het opgegeven pad.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>De map bevat al een bestand &apos;%1&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Ontsleutelen...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Kies een map waarnaar u de bestanden wilt uitpakken:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>De map %1 kan niet naar zichzelf worden gekopieerd.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Bestand verplaatsen...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Bestand kopiëren...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>Deze bestanden kunnen niet worden verplaatst:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>Deze bestanden kunnen niet worden gekopieerd:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>Het bestand openen in het bijbehorende programma</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>Het programma voor %1 is nog niet gestart. Het bestand wordt geopend zodra dat gebeurt.</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>Het geopende bestand wordt in de kluis opgeslagen...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>De wijzigingen in %1 staan nog niet in de kluis, daarom wordt het bestand niet opnieuw geopend: de geopende kopie bevat de wijzigingen.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>De tijdelijke map %1 kan niet worden gebruikt, daarom kunnen kluisbestanden niet in hun programma&apos;s worden geopend.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>Het bestand %1 kan niet worden ontsleuteld naar de tijdelijke map.</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>De toepassing kan het bestand niet openen, omdat er geen programma voor dit bestandstype is gevonden.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Het bestand [%1] is ongeldig en kan niet worden geopend of ontsleuteld.</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 bevat al een bestand &apos;%2&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>De geopende bestanden worden in hun kluizen opgeslagen...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 is nog geopend in het bijbehorende programma. Wijzigingen die daar vanaf nu worden opgeslagen, worden niet in de kluis opgeslagen; wanneer u vergrendelt of afsluit, wordt u gevraagd of het bestand moet worden teruggeplaatst.</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 staat niet meer in de kluis, dus de wijzigingen die in het bijbehorende programma zijn opgeslagen, zijn niet in de kluis opgeslagen. Wanneer u vergrendelt of afsluit, wordt u gevraagd of het bestand moet worden teruggeplaatst.</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>Niet alle bestanden kunnen worden toegevoegd.</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>Het bestand %1 is gewijzigd terwijl het werd toegevoegd en is daarom niet opgeslagen. Voeg het opnieuw toe zodra het niet meer verandert.</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>Het bestand kan niet worden uitgepakt.</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>Er is een kluis van een eerdere versie gevonden.
Raadpleeg de website van Lockora voor instructies voor de upgrade.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>De naam van de map %1 kan niet worden gewijzigd in %2. Controleer of uw USB-stick niet tegen schrijven is beveiligd.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>%1 kan niet worden geschreven. Controleer of uw USB-stick niet tegen schrijven is beveiligd.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Wachtwoord maken</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 kan niet doorgaan, omdat er al een kluis op de USB-stick staat. Verwijder deze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Dit is niet het juiste wachtwoord voor deze kluis. Wilt u het opnieuw proberen?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Voer uw wachtwoord in om de kluis te ontgrendelen:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>De sleutel van de kluis wordt bijgewerkt...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Er is geen indexbestand voor deze kluis gevonden. Voer een reparatie uit.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Er staat al een kluis op de USB-stick. Wilt u die kluis gebruiken?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet doorgaan.</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Controleer of uw USB-stick is geformatteerd en niet tegen schrijven is beveiligd.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>De instellingen kunnen niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Instructies</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>kan bestand %1 niet vinden</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>kan doelmap %1 niet maken: het is geen map</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>kan doelmap %1 niet maken</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>kan bronbestand %1 niet openen</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>pakket eindigt midden in een record</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>beschadigd recordpad</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>geweigerd recordpad &quot;%1&quot;</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>beschadigde recordgegevens van %1</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>beschadigd koppelingsrecord %1</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>geweigerd recordpad &quot;%1&quot;: %2 is geen map</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>kan map %1 niet maken: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>record %1 geeft %2 bytes op</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>kan uitvoerbestand %1 niet openen: het bestaat al</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>kan uitvoerbestand %1 niet openen: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>schrijffout bij het schrijven naar %1</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>uitpakken (inflate) mislukt</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>record %1 is beschadigd: de gegevens eindigen te vroeg</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>record %1 is beschadigd</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>record %1 wordt bij uitpakken groter dan de opgegeven grootte</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>record %1 wordt bij uitpakken %2 bytes in plaats van %3</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>Wachten op een item dat in gebruik is...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Even geduld</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Er is een time-out opgetreden voor de verbinding met de externe server</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Het certificaat van de server wordt niet vertrouwd.</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 staat niet meer in de kluis.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>De naam %1 is hier te lang voor een bestandsnaam.</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>%1 kan niet worden ontsleuteld: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 is geen bestand en geen map.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>De map %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>U kunt hier geen map maken.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Voer een naam in voor de nieuwe map:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Er bestaat al een map met de opgegeven naam. Geef een andere mapnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Voer een nieuwe naam in:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>De bestandsnaamextensie wordt gewijzigd. Wilt u de naam echt wijzigen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Er bestaat al een item met de opgegeven naam. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>De lijst met kluizen kan niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>U hebt ervoor gekozen de kluis [%1] te verwijderen. Alle bestanden in deze kluis worden ook verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>De bestanden van de kluis verwijderen</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Sommige bestanden van de kluis %1 kunnen niet uit %2 worden verwijderd.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Weet u zeker dat u de geselecteerde items wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software van derden</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora is vrije software: u kunt het verder verspreiden en/of wijzigen onder de voorwaarden van de GNU General Public License zoals gepubliceerd door de Free Software Foundation, versie 3 van de licentie of (naar uw keuze) een latere versie.&lt;/p&gt;&lt;p&gt;Lockora wordt verspreid in de hoop dat het nuttig zal zijn, maar ZONDER ENIGE GARANTIE; zelfs zonder de impliciete garantie van VERKOOPBAARHEID of GESCHIKTHEID VOOR EEN BEPAALD DOEL. Zie de GNU General Public License hieronder voor meer details.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. en andere bijdragers. Qt wordt gebruikt onder de GNU Lesser General Public License versie 3 (LGPL-3.0), hieronder weergegeven; de broncode is verkrijgbaar via &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; en via de pakketbronnen van uw systeem.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL valt onder de Apache License 2.0, hieronder weergegeven; de broncode is verkrijgbaar via &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora is gemaakt met de volgende software.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;De LGPL-3.0 bouwt hierop voort:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>Er is geen webbrowser op deze computer om de pagina te openen. Het adres is:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Voer een naam in voor de nieuwe map:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Kan de map &apos;%1&apos; niet maken</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Voer een nieuwe naam in:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Er bestaat al een item met de opgegeven naam. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>De toepassing kan de naam van een bestand niet wijzigen</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Weet u zeker dat u de geselecteerde items wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>De actieve opdrachten worden gestopt...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 is niet op tijd gestopt. De kluizen blijven open; vergrendel opnieuw zodra het is afgelopen.</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>Het opbouwen van de zoekindex is niet op tijd gestopt. De kluizen blijven open; vergrendel opnieuw zodra het is afgelopen.</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>De geopende bestanden worden in hun kluizen opgeslagen...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>De geopende bestanden worden nog in hun kluizen opgeslagen. De kluizen blijven open; vergrendel opnieuw zodra dit is afgelopen.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>De wijzigingen in %1 kunnen niet in de kluis worden opgeslagen. De kluizen blijven open zodat de wijzigingen niet verloren gaan: sla het bestand opnieuw op of bewaar er elders een kopie van.</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>Vragen over geopende bestanden</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1 is gewijzigd nadat het de kluis heeft verlaten, en er is geen kluis geopend om het op te nemen. De wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> Verwerpen </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> Behouden </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1 is gewijzigd nadat het de kluis heeft verlaten. Als nieuw bestand terugplaatsen in %2, of de wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> Terugplaatsen </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>De geopende bestanden worden teruggeplaatst in hun kluizen...</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Logboekregistratie ingeschakeld. Het logboekbestand wordt hier gemaakt:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>De webpagina wordt geopend</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 wordt al uitgevoerd.</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>Deze app wordt uitgevoerd op een Qarro Charger en staat in de modus alleen-lezen.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Op deze locatie staat al een bestand met dezelfde naam. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; naar &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verplaatsen mislukt</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopiëren mislukt</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Item verplaatsen...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Item kopiëren...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>Deze items staan niet meer op de plek waar ze werden gekopieerd of geknipt en zijn overgeslagen:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Kan niet verplaatsen</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>Deze items staan niet meer op hun oude plek en zijn niet verplaatst:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>Deze app wordt uitgevoerd op een Pellmor-apparaat en staat in de modus alleen-lezen.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opties</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Info</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>Het wachtwoord is niet gewijzigd: %1 kan niet worden gelezen (err=%2).</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>Het wachtwoord is niet gewijzigd: %1 kan niet worden geschreven (err=%2). Uw huidige wachtwoord opent het station nog steeds.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Het ingevoerde huidige wachtwoord is ongeldig. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>Uw wachtwoord is gewijzigd, maar het instellingenbestand %1 kan niet worden geschreven: de wachtwoordhint en de datum van de wijziging zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>Selecteer de kluis waarvan u het wachtwoord wilt wijzigen.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Wachtwoordhint</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Uw wachtwoord voor %1 is verlopen. Het wordt aanbevolen uw wachtwoord regelmatig te wijzigen voor de hoogste beveiliging. Wilt u het nu wijzigen?</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>Wachten op een map die in gebruik is</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Fout in bestandscontrole</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>Er kan niet naar het station worden geschreven: %1 staat in de modus alleen-lezen.</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>Het wachtwoord is niet gewijzigd: %1 kan niet worden geschreven en de oude sleutelbestanden konden nog niet allemaal worden teruggeplaatst. Uw huidige wachtwoord opent het station nog steeds; de oude bestanden worden teruggeplaatst wanneer het station de volgende keer wordt ontgrendeld.</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Het wachtwoord wordt gewijzigd...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>Het wijzigen van het wachtwoord duurt langer dan verwacht, omdat het station langzaam schrijft. Het venster is weer beschikbaar zodra dit is afgelopen.</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>De zoekindex wordt nog opgebouwd: de zoekopdracht vindt mogelijk nog niet alle items.</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>Het opbouwen van de zoekindex wordt gestopt...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>De zoekindex wordt opgebouwd...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>De instellingenmap %1 is beschadigd: het is een koppeling naar een andere locatie. Er is niets naartoe geschreven.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>Er kan niet naar het station %1 worden geschreven (het is mogelijk tegen schrijven beveiligd of als alleen-lezen gekoppeld), daarom kan %2 er niet op worden ingesteld.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>Er kan niet naar het station %1 worden geschreven (het is mogelijk tegen schrijven beveiligd of als alleen-lezen gekoppeld). %2 wordt uitgevoerd in de modus alleen-lezen: u kunt uw bestanden openen en uitpakken, maar niets op het station kan worden gewijzigd.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Taal selecteren]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Voer uw wachtwoord in</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mijn kluis</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Bestand(en) toevoegen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Online ondersteuning...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Bestand(en) opslaan in</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Verplaatsen naar map...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Vorige versies weergeven</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Back-up van gegevens maken</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Gegevens terugzetten</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Synchronisatiepartner toevoegen</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synchronisatiestatus</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Back-up van kluis maken</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Gemaakt op</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Hier een kluis toevoegen</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Hier een bestand toevoegen of een map maken</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nee </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Bestandsverwijzing verwijderen</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mijn beveiligde bestanden</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% gebruikt)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Wacht tot de zoekindex is opgebouwd...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Verwijderen van bestand bevestigen</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB-stick</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ongeldige naam van het huidige item.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Dubbele itemnaam.</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>Deze kluis staat in de modus alleen-lezen.</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1, kluisbeveiliging: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>%1 van %2 vrij op schijf (%3% gebruikt)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Deze kluis kan niet worden geladen. Mogelijk staat deze op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Deze kluis kan niet worden geladen. Mogelijk staat deze op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd. De fout is: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>De toepassing kan het bestand niet openen, omdat er geen programma voor dit bestandstype is gevonden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>De map %1 kan niet worden gelezen: het indexbestand ervan is beschadigd. De bestanden blijven op het station staan en komen terug wanneer u de kluis repareert.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Welkom bij de wizard Nieuw apparaat.

Deze wizard helpt u bij het configureren van een nieuwe zelfstandige USB-stick.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecteer een USB-station in de onderstaande lijst </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-id</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Brindle downloadt en kopieert gegevens om uw USB-stick draagbaar te maken. Dit kan enkele minuten duren</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Installatiebestanden downloaden</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Gegevens naar USB-stick kopiëren</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Het apparaat is geconfigureerd.

U kunt deze wizard nu sluiten en het apparaat verwijderen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Nieuwe USB-stick</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>Op station %1 staat al een kluis. Het wordt niet opnieuw ingesteld, zodat er niets op verloren gaat.</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>Station %1 is er niet meer of bevat nu een kluis. Er is niets naartoe geschreven.</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>Het gedownloade pakket bevat geen %1. Er is niets naar het station geschreven.</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>Het programma %1 kan niet worden gelezen. Er is niets naar het station geschreven.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet doorgaan.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>%1 kan niet worden geschreven. Controleer of de USB-stick niet tegen schrijven is beveiligd.</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>De lijst met kluizen van dit station kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>De gegevens konden niet volledig naar USB-stick %1 worden weggeschreven.</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>Een nieuwe USB-stick instellen</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>De installatie is mislukt.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Controle van de downloadhandtekening mislukt.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Time-outs</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Verlopen van wachtwoord</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Verloopt na (dagen):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = time-out uitgeschakeld</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Time-out van toepassing</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Time-out in minuten:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bevestiging bij verwijderen van bestanden</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Voorkeursmethode voor versleuteling:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128-bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256-bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512-bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024-bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Locaties</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Koppelingsopties</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Koppelingslocatie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Map Favorieten</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Stationsletter</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Bewaren van back-ups</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Oude back-ups automatisch opruimen</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Aantal te bewaren back-ups:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Back-upopties</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Back-uplocatie</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Toepassingsgegevens</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mijn documenten</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Optie voor apart kluiswachtwoord inschakelen</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Met deze optie kan de gebruiker het wachtwoord van een afzonderlijke kluis wijzigen.</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>onthouden wachtwoord wissen</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Met deze knop wist u het onthouden wachtwoord dat op het aanmeldscherm wordt aangeboden</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Als deze optie is ingeschakeld, wordt de toepassing gestart telkens wanneer u zich aanmeldt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>U moet de toepassing opnieuw starten om deze wijzigingen door te voeren</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>De wachtwoordhint mag niet gelijk zijn aan het wachtwoord</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>De wachtwoordhint mag het wachtwoord niet bevatten</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Gebruik Engelse tekens</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>Er is een probleem opgetreden tijdens het uitvoeren van deze toepassing.
Klik op OK om dit probleem te melden of op Annuleren om af te sluiten.

Als dit probleem vaker optreedt en u kunt ons vertellen
hoe het te reproduceren is, neem dan contact op met </translation>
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
Download de nieuwste bètaversie van onze downloadpagina en controleer
of het probleem zich daarin nog voordoet. De downloadkoppeling voor
bètaversies staat onder aan de downloadpagina.

Probleemgegevens:
Bestandsnaam: %1 (%2)
Functie: %3 voorwaarde %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Er is een probleem opgetreden</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>Rapport verzenden...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Rapport verzenden</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Het rapport is verzonden.</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Fout bij het verzenden van het rapport.
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>De service voor probleemrapporten is niet ingesteld in deze build van Lockora. Het rapport is niet verzonden.</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>De map %1 kan niet volledig naar het station worden weggeschreven.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> - Eigenschappen van kluis</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Eigenschappen van map</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>De kluis repareren</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kluis laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>De locatie van de kluis is toegankelijk, maar de kluis kan niet worden geladen. Wilt u proberen de kluis te repareren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Kluis beschadigd!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Er is schade aan de kluis gevonden. Wilt u nu proberen de kluis te repareren?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Nu repareren</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Later repareren</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Verweesde bestanden verwijderen</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opn&amp;ieuw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>Starten...</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja op &amp;alles</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ee op alles</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Niet opslaan</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opn&amp;ieuw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Koppelingslocatie kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welkom bij de wizard Terugzetten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Deze wizard helpt u bij het terugzetten van gegevens uit een eerdere back-up.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Kies de locatie die uit het back-upbestand moet worden teruggezet en klik op &apos;Volgende&apos; om door te gaan.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer de back-up die u wilt terugzetten en klik op &apos;Volgende&apos; om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ouderdom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De versleutelingssleutel voor de geselecteerde back-up is niet beschikbaar. &lt;/p&gt;&lt;p&gt;Er staat een kopie van de sleutel in de back-up, maar die is met een wachtwoord beveiligd.&lt;/p&gt;&lt;p&gt;Voer het wachtwoord in dat werd gebruikt toen de back-up werd gemaakt en klik op &apos;Volgende&apos; om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wachtwoord:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;U hebt een onjuist wachtwoord ingevoerd. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ga terug en probeer het opnieuw.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Als u op &apos;Herstellen&apos; klikt, worden alle gegevens in de geselecteerde kluis vervangen door de gegevens uit de back-up.&lt;/p&gt;&lt;p&gt;Klik op &apos;Vorige&apos; als u eerst nog iets wilt wijzigen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Back-upgegevens worden teruggezet.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Er zijn geen andere back-upbestanden beschikbaar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De gegevens zijn teruggezet.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;U kunt deze wizard nu sluiten en de teruggezette gegevens gebruiken.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Wizard Terugzetten</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecteer de kluis die u wilt terugzetten</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Andere, niet vermelde kluis</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>De sleutel van de back-up controleren</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>Is de kluis die u wilt terugzetten een back-up van uw telefoon?</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>Het wachtwoord controleren</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>Er wordt nog gekopieerd. Wacht tot dit is voltooid; daarna kunt u het herstel uitvoeren.</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>De kluis %1 staat niet meer op dit station.</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>Teruggezette kluis</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>Er is geen station om deze kluis naar terug te zetten.</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>De teruggezette kluis op zijn plaats zetten</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>Het terugzetten is gestopt.</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>Het versiebestand van de teruggezette kluis kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>De teruggezette kluis kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>De lijst met kluizen schrijven</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>De lijst met kluizen kan niet worden geschreven. De teruggezette kluis ontbreekt mogelijk na een herstart.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet doorgaan.</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>De kluis terugplaatsen</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>De kluis %1 kan niet opnieuw worden geopend.</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>De kluis kan niet worden teruggezet. De kluis is ongewijzigd.
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Een kluis terugzetten</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>De teruggezette kluis openen</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>De back-ups weergeven</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>Deze back-up noemt de kluis “%1”, wat geen naam van een kluis kan zijn. De back-up kan niet als nieuwe kluis worden teruggezet.</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>De eerdere inhoud van de kluis staat in %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>De kluis kan niet worden teruggezet.
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>Het terugzetten van de kluis %1 is na de wachttijd beëindigd en ongedaan gemaakt. De kluis is ongewijzigd.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>Het terugzetten van de kluis %1 is na de wachttijd beëindigd en kon niet ongedaan worden gemaakt. De eerdere inhoud van de kluis staat in %2.</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>De synchronisatie van de kluis %1 is niet op tijd gestopt.</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>De kluis %1 kan niet worden gesloten: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>De kluis wordt teruggeplaatst; u krijgt een melding zodra dat klaar is.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>Een eerdere terugzetbewerking van de kluis %1 is afgebroken. Die is ongedaan gemaakt: de kluis is zoals hij vóór die terugzetbewerking was. Start deze terugzetbewerking opnieuw.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>Een eerdere terugzetbewerking van de kluis %1 is niet voltooid en blijft zoals ze is. De eerdere inhoud van de kluis staat in %2.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Een eerdere terugzetbewerking afhandelen</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>Een eerdere terugzetting wordt nog afgerond. Sluit de wizard en start deze terugzetting zo dadelijk opnieuw.</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>Deze kluis wordt gesynchroniseerd met mappen op een computer. Bij het terugzetten wordt weggelaten wat de laatste synchronisatie heeft vastgelegd, dus voegt de volgende synchronisatie de kluis en die mappen samen: er wordt niets verwijderd en bestanden die sinds de back-up zijn verwijderd, komen terug.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>Het terugzetten van de kluis %1 is na de wachttijd beëindigd terwijl de kluis nog geopend is, en is niet ongedaan gemaakt. De eerdere inhoud van de kluis staat in %2.</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>De kluis blijft voorlopig zoals hij is teruggezet. De terugzetbewerking wordt afgerond wanneer de kluizen de volgende keer worden ontgrendeld.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selecteer hieronder een bestand om terug te zetten:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Gewijzigd op</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Herstellen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>De eerdere versie kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>Het bestand van de kluis kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>Onvoldoende geheugen om het bestand terug te zetten.</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>De index van de kluis kan niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 - Vorige versie terugzetten</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisie %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>Deze eerdere versie kan niet worden teruggezet: het is geen bestand van deze kluis.</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>De eerdere versie kan niet worden teruggezet; het bestand is ongewijzigd.
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>De tijdelijke map %1 kan niet worden gebruikt, daarom kunnen kluisbestanden niet in hun programma&apos;s worden geopend.</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>De te synchroniseren wijzigingen tellen</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>De synchronisatiescans stoppen</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Lijst met te synchroniseren bestanden ophalen...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>De synchronisatie stoppen</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>Items ontsleutelen...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>Sommige items kunnen niet worden doorgegeven:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Uw wachtwoord is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>Aanmelden blokkeren</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>U hebt het maximale aantal (10) aanmeldpogingen overschreden. U moet 1 minuut wachten voordat u zich opnieuw kunt aanmelden.</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>Uw kluis is bijgewerkt naar een nieuwe indeling met betere beveiliging. De kluis kan alleen worden geopend met deze of een latere versie van %1. Als u deze kluis op andere apparaten gebruikt, moeten die de nieuwste versie van %1 of de bijbehorende mobiele apps gebruiken.</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>De sleutelbestanden konden vóór de upgrade niet naar %1 worden gekopieerd. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Het wachtwoord controleren...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>Het station reageerde niet op tijd, daarom zijn de kluizen niet geopend. Controleer het station en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>Het sleutelbestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>Het sleutelbestand %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>De lijst met kluizen wordt geconverteerd...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fout bij het lezen van het bestand met bestandssystemen (err=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>De kluislijst %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>De sleutel van de kluis wordt bijgewerkt...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>kan de sleutel niet ophalen</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>het indexbestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>kan de metagegevens van de sleutel niet ophalen</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>kan de sleutel niet instellen</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>De sleutel van de kluis in %1 kan niet worden bijgewerkt (%2). Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>Een onderbroken wijziging van de sleutelbestanden kan niet worden voltooid: %1 kan niet worden geschreven of gelezen. Verder is er niets gewijzigd.</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>De kluis op uw USB-stick ontbreekt. Wilt u een nieuwe kluis maken?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet doorgaan.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Een eerdere terugzetbewerking afhandelen</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>‘%1’: een afgebroken terugzetbewerking is ongedaan gemaakt. De kluis is zoals hij vóór die terugzetbewerking was.</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>‘%1’: een eerdere terugzetbewerking is niet voltooid en blijft zoals ze is. De eerdere inhoud van de kluis staat in %2.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle - Instellingen voor updates</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Nu controleren op updates</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hoe vaak wilt u controleren op updates?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Eenmaal per week</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Om de twee weken</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Eenmaal per maand</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Controleren op updates... even geduld</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Bedankt voor het gebruik van %1
U gebruikt %1 %2. Er zijn momenteel geen updates beschikbaar.
Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>Het controleren op updates is mislukt:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>De online-updateservice is niet ingesteld in deze build van Lockora.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>De map %1 is niet leeg. Er is niets uitgepakt.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>Het pakket %1 kan niet worden uitgepakt:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>Het programmabestand is uitgepakt naar %1</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Controleren op updates... even geduld</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Instellingen voor updates</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>De instelling voor updates kan niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>De update wordt gedownload...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>De update downloaden</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>De toepassing kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Controle van de downloadhandtekening mislukt.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>De toepassing installeert nu de update en wordt opnieuw gestart.</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>De update kan niet worden gestart:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>Een onderbroken update kan niet worden voltooid: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>De update naar versie %1 is niet geïnstalleerd: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>Een onderbroken update naar versie %1 is voltooid.</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>Start %1 opnieuw om de nieuwe versie te gebruiken.</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1 is bijgewerkt naar versie %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>De update naar versie %1 is geïnstalleerd, maar het programma op het station meldt versie %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>De update naar versie %1 is onderbroken en niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>%1 kan op dit station niet worden bijgewerkt: er kan niet naar het station worden geschreven (het is mogelijk tegen schrijven beveiligd of als alleen-lezen gekoppeld).</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>het actieve programma is niet afgesloten</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>het updatepakket kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>het updatepakket is beschadigd of onvolledig</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>het updatepakket zou bestanden vervangen die niet bij het programma horen</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>een bestand van het programma op het station is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>er kon niet naar het station worden geschreven</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>de update is onderbroken</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>de reden is onbekend</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>Het resultaat van de laatste update kan niet worden gelezen. %1 op dit station is versie %2.</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>het station is vol</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>Het updateadres %1 is geen https-adres van een bestand.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>De tijdelijke map %1 is niet privé.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Kan het bestand %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>De download is omgeleid naar %1; dit wordt geweigerd.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>Kan %1 niet uitvoerbaar maken.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>Kan %1 niet starten.</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>De download is groter dan %1 MiB en is gestopt.</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>Het updatepakket vermeldt zijn versie niet.</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>Het updatepakket is versie %1, niet de aangeboden versie %2.</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>Het updatepakket (versie %1) is niet nieuwer dan dit programma (versie %2).</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>Het updatepakket heeft geen handtekeningbestand: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>Het updatepakket kan niet worden uitgepakt: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>Het bestand %1 in het updatepakket is niet ondertekend met de sleutel die dit programma vertrouwt.</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>Deze build van Lockora heeft geen sleutel om updatepakketten te controleren.</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>Het updatepakket heeft geen handtekeningbestand.</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>Het handtekeningbestand van het updatepakket bevat geen handtekening.</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>Het updatepakket is onvolledig: het eindigt midden in een record.</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>Het updatepakket is niet ondertekend met de sleutel die dit programma vertrouwt, of het is gewijzigd.</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>Het updatepakket kan niet worden gelezen om de handtekening te controleren.</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>Het updatepakket kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Het updatepakket kan niet worden uitgepakt.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Nu beginnen met het synchroniseren van bestanden.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Er moet %n bestand worden gesynchroniseerd.</numerusform>
            <numerusform>Er moeten %n bestanden worden gesynchroniseerd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecteer een doelmap:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Kan het bestand %1 niet openen om te lezen
Fout: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Kan het bestand %1 niet openen om te schrijven
Fout: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>Geen fout.</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Algemene fout.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>De bestandsnaam bevat tekens die niet op alle platforms zijn toegestaan en kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>Het bestand bestaat al.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Het geselecteerde bestand kan niet worden versleuteld. Dit kan komen door een beperking van het bestandssysteem van de USB-stick, of het station is vol.</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>Kan het bestand niet kopiëren.</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>Het item is niet gevonden.</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>De doelmap bestaat niet.</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>Ongeldige pointer.</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>De kluis is tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>Onjuiste sleutel.</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>Het item is vergrendeld door een andere thread.</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>Kan geen gegevens naar de schijf schrijven.</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>Kan geen gegevens van de schijf lezen.</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>Actie geannuleerd.</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>Kluis niet gevonden.</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>Versleutelingsfout.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Bestand niet gevonden.</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>Het bestand is gewijzigd terwijl het werd toegevoegd.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>Het station van %1 is vol: er is %2 vrij.</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>Het station van %1 is vol.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>Het station van %1 is vol: hiervoor is daar minstens %2 vrije ruimte nodig en er is %3 vrij.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>Het station van %1 is vol: hiervoor is daar minstens %2 vrije ruimte nodig.</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>Het bestandssysteem van het doelstation kan geen bestand van deze grootte bevatten (4 GiB of meer).</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Het bestand %1 bestaat niet</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Het bestand [%1] is ongeldig en kan niet worden geopend of ontsleuteld. Het is beschadigd, gemanipuleerd of hoort bij een andere licentie.
U kunt de bestandsverwijzing verwijderen of controleren of het station is aangesloten en het opnieuw proberen.</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>kan bestand %1 niet openen</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>Mappen kunnen niet meer dan %n niveau diep worden genest.</numerusform>
            <numerusform>Mappen kunnen niet meer dan %n niveaus diep worden genest.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>Mapgegevens bijwerken</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschatte resterende tijd:</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>Synchronisatie gestopt: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Starten...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>Synchronisatie geannuleerd.</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>De kluis is niet geopend.</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>Kan de lijst met synchronisatiepartners niet lezen.</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Er zijn geen synchronisatiepartners gedefinieerd.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>Er zijn geen synchronisatiepartners van deze computer.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>De kluismap %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Synchronisatie starten op %1: %2 naar %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Kan het bestand met de synchronisatiestatus niet lezen</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synchronisatie mislukt: de partner bestaat niet</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 overgeslagen: geen bestand of map</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>%1 overgeslagen: een ander item verschilt er alleen in hoofdletters/kleine letters van</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Kan de map %1 niet maken</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>Kan de map %1 niet in de kluis maken</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>%1 overgeslagen: de plek op de computer is geen gewone map</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 uit de kluis kopiëren naar schijf: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>Kan %1 niet naar de computer kopiëren: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 van schijf naar de kluis kopiëren: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>Kan %1 niet naar de kluis kopiëren: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>Kan de index van de kluis niet opslaan (fout %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Kan het bestand met de synchronisatiestatus niet schrijven</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Scan starten op %1: %2 naar %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 is tijdens de synchronisatie gewijzigd; het wordt bij de volgende keer verwerkt</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>Synchronisatie mislukt: de map %1 kan niet worden gelezen (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>Synchronisatie mislukt: op %1 is een ander station gekoppeld</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>De map %1 wordt al gesynchroniseerd met de kluis %2.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>De map %1 bevat of ligt in %2, dat al wordt gesynchroniseerd met de kluis %3.</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Voortgang van synchronisatie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Kluis %1 van %2 synchroniseren</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Er zijn geen items gesynchroniseerd</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>De synchronisatie is voltooid.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>De reparatie is voltooid.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Bevestiging van verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Niet verwijderen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mijn keuze onthouden en niet meer vragen</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>%1 overgeslagen: het staat niet meer in de kluis</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 overgeslagen: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>Map %1 in de kluis behouden: de map is niet leeg</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>Verwijderen uit kluis: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>Kan %1 niet uit de kluis verwijderen</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>Niet verwijderen uit kluis: %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>%1 overgeslagen: het staat niet meer op de computer</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 overgeslagen: geen bestand of map</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>Map %1 op de computer behouden: de map is niet leeg</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>Verwijderen van schijf: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>Kan %1 niet van de computer verwijderen</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>Niet verwijderen van schijf: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>De synchronisatie is niet voltooid. In het voortgangslogboek ziet u waarom.</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>De onderstaande map wordt definitief uit de kluis verwijderd. Wilt u doorgaan?
Als u doorgaat, kunt u deze map niet meer herstellen.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Het onderstaande bestand wordt definitief uit de kluis verwijderd. Wilt u doorgaan?
Als u doorgaat, kunt u dit bestand niet meer herstellen.

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>De onderstaande map wordt definitief van de computer verwijderd. Wilt u doorgaan?
Als u doorgaat, kunt u deze map niet meer herstellen.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Het onderstaande bestand wordt definitief van de computer verwijderd. Wilt u doorgaan?
Als u doorgaat, kunt u dit bestand niet meer herstellen.

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>Synchronisatie geannuleerd: de resterende verwijderingen zijn niet uitgevoerd.</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>De reparatie is afgerond.</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>Reparatie van indexbestand starten</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>De kluis is niet geopend.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>Er is één item uit de kluis verwijderd omdat het gegevensbestand ervan ontbrak:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>Er is %n item uit de kluis verwijderd omdat het gegevensbestand ervan ontbrak:</numerusform>
            <numerusform>Er zijn %n items uit de kluis verwijderd omdat de gegevensbestanden ervan ontbraken:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>%1 verwijderd: het gegevensbestand ervan ontbreekt</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>De geopende bestanden worden in hun kluizen opgeslagen...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>De kluis “%1” blijft open: er wordt nog een geopend bestand in opgeslagen.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan niet doorgaan, omdat de gebruikte USB-stick is verwijderd. Klik op OK om %1 af te sluiten</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>De map %1 kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Het bestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Het kopiëren is geannuleerd.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>Een eerdere terugzetbewerking van deze kluis is afgebroken. Die wordt ongedaan gemaakt wanneer de kluizen de volgende keer worden ontgrendeld: vergrendel ze, ontgrendel ze en zet opnieuw terug. De eerdere inhoud van de kluis staat in %1.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>Een eerdere terugzetbewerking van deze kluis is niet voltooid; de mappen ervan blijven zoals ze zijn. De eerdere inhoud van de kluis staat in %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>Het terugzetten kan niet naast %1 worden voorbereid.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>De map %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>Er is onvoldoende vrije ruimte om deze back-up terug te zetten: %1 nodig, %2 vrij.</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>Het sleutelbestand van de teruggezette kluis kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>De kluisindex van deze back-up kan niet met de bijbehorende sleutel worden geopend.</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>De teruggezette kluis kan niet naar de schijf worden geschreven.</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>De teruggezette kopie van de kluis is niet gereed.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>De kluismap %1 kan niet worden vervangen.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>De kluismap %1 kan niet worden teruggeplaatst: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>De kluismap %1 kan niet worden vervangen: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>De kluismap %1 kan niet worden teruggeplaatst: de registratie van het terugzetten ontbreekt.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>De kluismap %1 kan niet worden teruggeplaatst: sindsdien is een andere terugzetbewerking ervan begonnen.</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>De teruggezette kluis staat niet op zijn plaats.</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>Het terugzetten van %1 kan niet worden vastgelegd.</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mapnaam:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Volledig pad:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kluiswachtwoord instellen</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Kluis repareren</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type versleuteling:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Volledig fysiek pad:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Kluisversie:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisatiepartners:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokale map</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kluismap</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>De map %1 bevat de instellingenmap van het programma of ligt erin en kan niet worden gesynchroniseerd.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>De map %1 bevat een kluis of ligt in een kluis en kan niet worden gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Kies een map om mee te synchroniseren:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>De map %1 wordt al met deze kluis gesynchroniseerd.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>De synchronisatiepartner kan niet worden toegevoegd: de lijst met partners van de kluis kan niet worden %1.</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelezen</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschreven</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>Deze synchronisatiepartner staat niet meer in de lijst van de kluis.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>De synchronisatiepartner kan niet worden verwijderd: de lijst met partners van de kluis kan niet worden %1.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Voer een nieuw wachtwoord in om de sleutel te versleutelen:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>Het wachtwoord van de kluis kan niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Wilt u de kluis upgraden naar de nieuwste versie?</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>De kluis is niet geüpgraded: de map %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>De kluis is niet geüpgraded: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Voortgang van reparatie</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>de map %1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>De kluis is niet gerepareerd: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>Het wachtwoord van de kluis opslaan</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>De kluis upgraden</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>De kluis repareren</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>De reparatie van de kluis “%1” maakt al een tijd geen voortgang; het station reageert misschien niet. De reparatie is gevraagd te stoppen en eindigt zodra het station reageert; u hoort dan hoe ze is afgelopen.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>De reparatie van de kluis “%1” is voltooid.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>De reparatie van de kluis “%1” is vóór het einde gestopt; wat al gedaan was, is opgeslagen. Repareer de kluis opnieuw om ze af te ronden.</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>De synchronisatiepartner toevoegen</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Gebruiker aanmelden</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Voer uw e-mailadres in:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Voer uw wachtwoord in:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Klik op de onderstaande koppeling om uw wachtwoord opnieuw in te stellen</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Wachtwoord opnieuw instellen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Uw wachtwoord of e-mailadres is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>Uw wachtwoord of e-mailadres is leeg. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>De aanmeldservice in de cloud is niet bereikbaar. Controleer uw internetverbinding.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Maximumaantal pogingen overschreden. Wacht 1 minuut en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>Uw wachtwoord of e-mailadres is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>De aanmeldservice in de cloud is niet ingesteld in deze build van Lockora.</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Onjuiste antwoordcode.</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>Welkom bij Lockora!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Met dit product kunt u uw waardevolle documenten, foto&apos;s en andere bestanden helpen beschermen met een wachtwoord. U kunt ook een back-up van uw gegevens maken met het meegeleverde back-upprogramma.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Lees de volgende licentieovereenkomst zorgvuldig</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>Ik heb de licentieovereenkomst gelezen en ga ermee akkoord</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Ik heb de licentieovereenkomst gelezen en ga akkoord met deze en de </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Privacyverklaring</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Gegevensbescherming</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 manieren om uw bestanden te beschermen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Sleep bestanden naar het hoofdscherm</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Kopieer en plak bestanden in het hoofdscherm</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klik op de knop &apos;Bestand(en) toevoegen&apos; om bestanden te zoeken en toe te voegen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Gebruik Back-up van gegevens maken om uw gegevens tegen verlies te beschermen</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Niet meer weergeven</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
</TS>
