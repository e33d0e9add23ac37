<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ - Om</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>sekretesspolicy</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licens</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Programvara från tredje part</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Det går inte att läsa mappen %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Det går inte att läsa filen %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Det går inte att skriva filen %1.</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>Det finns inte tillräckligt med minne för att kopiera %1.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Kopieringen avbröts.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Det går inte att skriva filen %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Det går inte att skapa mappen %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 finns inte.</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>Slumptalsgeneratorn misslyckades.</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>Det går inte att spara valvets nyckel i säkerhetskopian.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Det går inte att skapa mappen %1.</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>Det går inte att skriva säkerhetskopian till disken.</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Det finns inget att säkerhetskopiera eftersom valvet inte innehåller några data.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Valvet %1 finns inte.</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>Sparar valvet ”%1”</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>Det gick inte att spara valvet, så det säkerhetskopierades inte: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Säkerhetskopierar...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>Säkerhetskopierar valvet ”%1”</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>Mäter valvet ”%1”</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>Tar bort gamla säkerhetskopior</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Säkerhetskopieringen har slutförts.</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>Säkerhetskopieringen avbröts. Ingen säkerhetskopia skapades.</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>Valvet håller på att sparas; säkerhetskopian skapades inte. Försök igen.</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>Det gick inte att skapa säkerhetskopian: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Det finns inga säkerhetskopior på platsen för säkerhetskopior</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Återställer ett valv</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>Återställer en tidigare version</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>Det går inte att skriva listan över valv.</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Skapa lösenord</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Skapa ditt lösenord:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bekräfta ditt lösenord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ett lösenordstips ska påminna dig om ditt lösenord men vara för vagt för alla andra.&lt;/p&gt;&lt;p&gt;Exempel: för lösenordet &lt;b&gt;Blue#Harbour1987&lt;/b&gt; tipset &lt;b&gt;första båten, året vi träffades&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Lösenordsstyrka:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd versaler och gemener</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>&quot;%1&quot; kan inte kopieras, klippas ut eller dras: namnet innehåller &quot;|&quot;.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Ange ditt nuvarande lösenord:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Ange ditt nya lösenord:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Ange ditt nya lösenord igen:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ett lösenordstips ska påminna dig om ditt lösenord men vara för vagt för alla andra.&lt;/p&gt;&lt;p&gt;Exempel: för lösenordet &lt;b&gt;Blue#Harbour1987&lt;/b&gt; tipset &lt;b&gt;första båten, året vi träffades&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Lösenordsstyrka:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd versaler och gemener</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>Flyttar objekt...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Kopierar fil...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Flyttar objekt...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Bearbetar objekt...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Kopierar objekt...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; till &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Det går inte att flytta</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Det finns redan ett objekt med samma namn på den här platsen. Vill du ersätta det?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nej </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Det gick inte att flytta</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Det gick inte att kopiera</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>Dekrypterar objekt för ett annat program</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Vill du ta bort filen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ställ inte den här frågan igen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>Sparar listan över valv</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>Enheten svarade inte i tid; arbetet fortsätter i bakgrunden.</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>Läser in valvet ”%1”</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>Sparar valvet ”%1”</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>Det gick inte att spara valvet %1; ändringarna behålls tills det går. Felet är: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Det gick inte att spara listan över valv i %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Det gick inte att läsa in valvet. Det kan finnas på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt. Felet är: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>Filkommandot</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>Väntar på filerna som bearbetas</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>Enheten svarade inte i tid, så valvet öppnades inte. Kontrollera enheten och försök igen.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Det finns redan ett valv med det namn du angav. Ange ett annat valvnamn och försök igen.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Det finns redan ett valv med samma namn.
Ange ett nytt namn</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Det går inte att lägga till valvet. Felet är: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> - Användarinloggning</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>Loggar in på molnkontot</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>Ansluter till molnkontot</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Lösenordet är inte rätt för det här valvet. Vill du försöka igen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>Kontrollerar valvnyckeln...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Försök igen</translation>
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
        <translation>Listar filerna</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 är varken en mapp eller en fil. Appen krypterar bara en mapp eller en fil. Försök igen.</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>De här länkarna utelämnades:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>Dolda filer och mappar läggs inte till i valvet. Utelämnade: %1, i:
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Krypterar...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>Granskar filerna</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Filnamnet %1 innehåller tecken som inte är tillåtna på alla plattformar.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Det går inte att kryptera den valda filen. Det kan bero på en begränsning i USB-minnets filsystem eller på att enheten är full.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Det går inte att lägga till filer här.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Välj filer att kryptera</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Kryptera</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De valda filerna har extraherats till: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>Listar objekten</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kan inte extrahera några av de valda objekten.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Filnamnet %1 innehåller tecken som inte är tillåtna på alla plattformar och kan inte kopieras.</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>Förbereder mapparna</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan inte skapa en mapp i den angivna sökvägen.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Mappen innehåller redan en fil med namnet &apos;%1&apos;. Vill du ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Dekrypterar...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Välj en mapp att extrahera filerna till:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>Mappen %1 kan inte kopieras till sig själv.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Flyttar fil...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Kopierar fil...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>De här filerna kunde inte flyttas:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>De här filerna kunde inte kopieras:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>Öppnar filen i dess program</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>Programmet för %1 har inte startat än. Filen öppnas när det startar.</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>Sparar den öppnade filen i dess valv...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>Ändringarna i %1 finns inte i valvet än, så filen öppnas inte igen: den öppna kopian innehåller ändringarna.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>Den tillfälliga mappen %1 kan inte användas, så valvfiler kan inte öppnas i sina program.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>Det gick inte att dekryptera filen %1 till den tillfälliga mappen.</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Programmet kan inte öppna filen eftersom det inte hittar något program för den här filtypen.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Filen [%1] är ogiltig och kan inte öppnas eller dekrypteras.</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 innehåller redan en fil med namnet &apos;%2&apos;. Vill du ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Sparar de öppnade filerna i sina valv...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 är fortfarande öppen i sitt program. Ändringar som sparas där från och med nu sparas inte i valvet; när du låser eller avslutar får du frågan om filen ska läggas tillbaka.</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 finns inte längre i sitt valv, så ändringarna som sparades i programmet sparades inte i valvet. När du låser eller avslutar får du frågan om filen ska läggas tillbaka.</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>Det går inte att lägga till alla filer.</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>Filen %1 ändrades medan den lades till, så den sparades inte. Lägg till den igen när den inte längre ändras.</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>Det går inte att extrahera filen.</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>Ett valv från en tidigare version hittades.
Se Lockoras webbplats för instruktioner om uppgradering.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>Det går inte att byta namn på mappen %1 till %2. Kontrollera att USB-minnet inte är skrivskyddat.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>Det går inte att skriva %1. Kontrollera att USB-minnet inte är skrivskyddat.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Licensavtal för slutanvändare</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Skapa lösenord</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 kan inte fortsätta eftersom det redan finns ett valv på USB-minnet. Ta bort det och försök igen.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Lösenordet är inte rätt för det här valvet. Vill du försöka igen?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Ange ditt lösenord för att låsa upp valvet:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Uppgraderar valvets nyckel...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Ingen indexfil hittades för det här valvet. Kör en reparation.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Det finns redan ett valv på USB-minnet. Vill du använda det valvet?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvstrukturen. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Kontrollera att USB-minnet är formaterat och inte är skrivskyddat.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Det gick inte att skriva inställningarna till %1.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Så här gör du</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>det går inte att hitta filen %1</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>det går inte att skapa målmappen %1: den är inte en mapp</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>det går inte att skapa målmappen %1</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>det går inte att öppna källfilen %1</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>paketet slutar mitt i en post</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>skadad sökväg i post</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>sökvägen &quot;%1&quot; i posten nekades</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>skadade postdata för %1</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>skadad länkpost %1</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>sökvägen &quot;%1&quot; i posten nekades: %2 är inte en mapp</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>det går inte att skapa mappen %1: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>posten %1 anger %2 byte</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>det går inte att öppna utdatafilen %1: den finns redan</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>det går inte att öppna utdatafilen %1: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>skrivfel vid skrivning till %1</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>dekomprimeringen misslyckades</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>posten %1 är skadad: dess data tar slut för tidigt</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>posten %1 är skadad</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>posten %1 blir större än sin angivna storlek vid dekomprimering</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>posten %1 blir %2 byte vid dekomprimering, inte %3</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>Väntar på ett objekt som används...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Tidsgränsen för anslutningen till fjärrservern överskreds</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Serverns certifikat är inte betrott.</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 finns inte längre i valvet.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Avbrutet.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>Namnet %1 är för långt för ett filnamn här.</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>Det gick inte att dekryptera %1: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 är varken en fil eller en mapp.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Det gick inte att skapa mappen %1.</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Filnamnet %1 innehåller tecken som inte är tillåtna på alla plattformar.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Mappen %1 innehåller tecken som inte är tillåtna på alla plattformar.</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Du kan inte skapa en mapp här.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Ange ett namn på den nya mappen:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Det finns redan en mapp med det namn du angav. Ange ett annat mappnamn och försök igen.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Ange ett nytt namn:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Filnamnstillägget kommer att ändras. Vill du verkligen byta namn?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Det finns redan ett objekt med det namn du angav. Försök igen.</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Det gick inte att spara listan över valv i %1.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Du har valt att ta bort valvet [%1]. Alla filer i valvet tas också bort. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>Tar bort valvets filer</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Vissa filer i valvet %1 kunde inte tas bort från %2.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Vill du verkligen ta bort de markerade objekten?</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>Licens</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Programvara från tredje part</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora är fri programvara: du kan distribuera det vidare och/eller ändra det enligt villkoren i GNU General Public License, publicerad av Free Software Foundation, antingen version 3 av licensen eller (om du vill) någon senare version.&lt;/p&gt;&lt;p&gt;Lockora distribueras i hopp om att det ska vara användbart, men UTAN NÅGON GARANTI, även utan underförstådd garanti om SÄLJBARHET eller LÄMPLIGHET FÖR ETT VISST ÄNDAMÅL. Se GNU General Public License nedan för mer information.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. och andra bidragsgivare. Qt används enligt GNU Lesser General Public License version 3 (LGPL-3.0), som återges nedan; källkoden finns på &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; och i systemets paketkällor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL är licensierat under Apache License 2.0, som återges nedan; källkoden finns på &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora är byggt med följande programvara.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;LGPL-3.0 bygger på den:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>Det finns ingen webbläsare på den här datorn som kan öppna sidan. Adressen är:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Ange ett namn på den nya mappen:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Det gick inte att skapa mappen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Ange ett nytt namn:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Det finns redan ett objekt med det namn du angav. Försök igen.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Programmet kan inte byta namn på en fil</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Vill du verkligen ta bort de markerade objekten?</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>Stoppar kommandon som körs...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 stoppades inte i tid. Valven förblir öppna; lås igen när det har avslutats.</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>Byggandet av sökindexet stoppades inte i tid. Valven förblir öppna; lås igen när det har avslutats.</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Sparar de öppnade filerna i sina valv...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>De öppnade filerna håller fortfarande på att sparas i sina valv. Valven förblir öppna; lås igen när det har avslutats.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>Ändringarna i %1 kunde inte sparas i valvet. Valven förblir öppna så att ändringarna inte går förlorade: spara filen igen eller spara en kopia av den någon annanstans.</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>Frågar om öppnade filer</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1 ändrades efter att den lämnade sitt valv, och inget öppet valv kan ta emot den. Vill du förkasta ändringarna?</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> Förkasta </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> Behåll </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1 ändrades efter att den lämnade sitt valv. Vill du lägga tillbaka den i %2 som en ny fil eller förkasta ändringarna?</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> Lägg tillbaka </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>Lägger tillbaka de öppnade filerna i sina valv...</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Loggning aktiverad. Loggfilen skapas här:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Webbsidan öppnas</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 körs redan.</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>Appen körs på en Qarro Charger och är i skrivskyddat läge.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Det finns redan en fil med samma namn på den här platsen. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; till &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Det gick inte att flytta</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Det gick inte att kopiera</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Flyttar objekt...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Kopierar objekt...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>De här objekten finns inte längre där de kopierades eller klipptes ut från och hoppades över:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Det går inte att flytta</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>De här objekten finns inte längre där de var och flyttades inte:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>Appen körs på en Pellmor-enhet och är i skrivskyddat läge.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Alternativ</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Om</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>Lösenordet ändrades inte: det går inte att läsa %1 (err=%2).</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>Lösenordet ändrades inte: det går inte att skriva %1 (err=%2). Ditt nuvarande lösenord öppnar fortfarande enheten.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Byt lösenord</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Det nuvarande lösenordet du angav är ogiltigt. Försök igen.</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>Lösenordet har ändrats, men det går inte att skriva inställningsfilen %1: lösenordstipset och datumet för ändringen sparas inte.</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>Välj det valv vars lösenord du vill byta.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Lösenordstips</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ditt lösenord för %1 har gått ut. Vi rekommenderar att du byter lösenord ofta för högsta möjliga säkerhet. Vill du byta det nu?</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>Väntar på en mapp som används</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Fel i filövervakningen</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>Det går inte att skriva till enheten: %1 är i skrivskyddat läge.</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>Lösenordet ändrades inte: det går inte att skriva %1, och alla gamla nyckelfiler kunde inte läggas tillbaka ännu. Ditt nuvarande lösenord öppnar fortfarande enheten; de gamla filerna läggs tillbaka nästa gång enheten låses upp.</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Byter lösenord...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>Lösenordsbytet tar längre tid än väntat eftersom enheten skriver långsamt. Fönstret blir tillgängligt igen när det har avslutats.</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>Sökindexet håller fortfarande på att byggas: sökningen kanske inte hittar alla objekt ännu.</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>Stoppar byggandet av sökindexet...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>Bygger sökindexet...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>Inställningsmappen %1 är skadad: den är en länk till en annan plats. Ingenting skrevs till den.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>Det går inte att skriva till enheten %1 (den kan vara skrivskyddad eller monterad som skrivskyddad), så %2 kan inte konfigureras på den.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>Det går inte att skriva till enheten %1 (den kan vara skrivskyddad eller monterad som skrivskyddad). %2 körs i skrivskyddat läge: du kan öppna och extrahera dina filer, men ingenting på enheten kan ändras.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Välj språk]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Ange ditt lösenord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Har du glömt lösenordet?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mitt valv</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Den här datorn</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Huvudverktygsfält</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nytt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Lägg till fil(er)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Onlinesupport...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Spara fil(er) i</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Flytta till mapp...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Visa tidigare versioner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Till start</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Säkerhetskopiera data</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Återställ data</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Alternativ...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Lägg till synkroniseringspartner</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synkroniseringsstatus</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Säkerhetskopiera valv</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Skapad</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Lägg till ett valv här</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Lägg till en fil eller skapa en mapp här</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nej </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Ta bort filreferens</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mina skyddade filer</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % använt)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Vänta tills sökindexet har byggts...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Bekräfta borttagning av fil</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB-minne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ogiltigt namn på aktuellt objekt.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Objektnamnet finns redan.</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>Valvet är i skrivskyddat läge.</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1, valvskydd: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>%1 ledigt på disken av %2 (%3% använt)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Det gick inte att läsa in valvet. Det kan finnas på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Det gick inte att läsa in valvet. Det kan finnas på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt. Felet är: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Programmet kan inte öppna filen eftersom det inte hittar något program för den här filtypen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>Det går inte att läsa mappen %1: dess indexfil är skadad. Filerna finns kvar på enheten, och de kommer tillbaka om du reparerar valvet.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Välkommen till guiden Ny enhet.

Guiden hjälper dig att konfigurera ett nytt fristående USB-minne.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Välj ett USB-minne i listan nedan </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Maskinvaru-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Brindle laddar ned och kopierar data för att göra USB-minnet portabelt. Det kan ta flera minuter</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Laddar ned installationsfiler</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Kopierar data till USB-minnet</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Enheten har konfigurerats.

Du kan nu stänga guiden och ta bort enheten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Nytt USB-minne</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>Enheten %1 innehåller redan ett valv. Den konfigureras inte igen, så att ingenting på den går förlorat.</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>Enheten %1 finns inte längre eller innehåller nu ett valv. Ingenting skrevs till den.</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>Det nedladdade paketet innehåller ingen %1. Ingenting skrevs till enheten.</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>Det går inte att läsa programmet %1. Ingenting skrevs till enheten.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvstrukturen. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>Det går inte att skriva %1. Kontrollera att USB-minnet inte är skrivskyddat.</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>Det gick inte att spara listan över valv på den här enheten.</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>Det gick inte att skriva alla data till USB-minnet %1.</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>Konfigurerar ett nytt USB-minne</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Installationen misslyckades.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Kontrollen av nedladdningens signatur misslyckades.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tidsgränser</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Lösenordets giltighetstid</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Giltighetstid i dagar:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Ingen tidsgräns</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tidsgräns för programmet</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tidsgräns i minuter:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bekräfta borttagning av filer</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Kryptering</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Önskad krypteringsmetod:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bitar</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bitar</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bitar</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bitar</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Platser</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Monteringsalternativ</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Monteringsplats</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Mappen Favoriter</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Enhetsbeteckning</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Bevarande av säkerhetskopior</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Rensa gamla säkerhetskopior automatiskt</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Antal säkerhetskopior att behålla:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Alternativ för säkerhetskopiering</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Plats för säkerhetskopior</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Programdata</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mina dokument</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Aktivera alternativet för separat valvlösenord</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Med det här alternativet kan användaren byta lösenord för ett enskilt valv.</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatisk inloggning</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>återställ sparat lösenord</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Knappen raderar det sparade lösenordet som erbjuds på inloggningsskärmen</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Om alternativet är markerat startar programmet varje gång du loggar in</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Du måste starta om programmet för att ändringarna ska börja gälla</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Lösenorden matchar inte</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>Lösenordstipset får inte vara samma som lösenordet</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>Lösenordstipset får inte innehålla lösenordet</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Använd engelska tecken</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>Ett problem uppstod när programmet kördes.
Klicka på OK för att rapportera problemet eller på Avbryt för att avsluta.

Om samma problem uppstår ofta och du kan berätta för oss
hur det kan återskapas, kontakta </translation>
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
Ladda ned den senaste betaversionen från vår nedladdningssida och kontrollera
om problemet finns kvar i den. Nedladdningslänken för
betaversioner finns längst ned på nedladdningssidan.

Problemdata:
Filnamn: %1 (%2)
Funktion: %3 villkor %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Ett problem uppstod</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>Skickar rapport...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Skicka rapport</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Rapporten har skickats.</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Det gick inte att skicka rapporten.
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>Tjänsten för problemrapporter är inte konfigurerad i den här versionen av Lockora. Rapporten skickades inte.</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Det går inte att skapa mappen %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>Det gick inte att skriva alla data i mappen %1 till enheten.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Det går inte att läsa filen %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Det går inte att skriva filen %1: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> - Valvegenskaper</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Mappegenskaper</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Reparerar valvet</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Läs in valv</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Valvets plats är tillgänglig, men valvet kunde inte läsas in. Vill du försöka reparera valvet?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Valvet är skadat!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Valvet är skadat. Vill du försöka reparera valvet nu?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Reparera nu</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Reparera senare</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Ta bort överblivna filer</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>Startar...</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopiera &amp;länkadress</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Välkommen till återställningsguiden.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Guiden hjälper dig att återställa data från en tidigare säkerhetskopia.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Välj den plats som ska återställas från säkerhetskopian och klicka på Nästa för att fortsätta.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Välj den säkerhetskopia som ska återställas och klicka på Nästa för att fortsätta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ålder</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Krypteringsnyckeln för den valda säkerhetskopian är inte tillgänglig. &lt;/p&gt;&lt;p&gt;Det finns en kopia av nyckeln i säkerhetskopian, men den skyddas av ett lösenord.&lt;/p&gt;&lt;p&gt;Ange det lösenord som användes när säkerhetskopian skapades och klicka på Nästa för att fortsätta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lösenord:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Du har angett fel lösenord. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gå tillbaka och försök igen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;När du klickar på Återställ ersätts alla data i det valda valvet med data från säkerhetskopian.&lt;/p&gt;&lt;p&gt;Klicka på Bakåt om du vill ändra något innan du fortsätter.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Återställer data från säkerhetskopian.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Det finns inga andra säkerhetskopior.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data har återställts.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Du kan nu stänga guiden och komma åt återställda data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Återställningsguiden</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Välj det valv som ska återställas</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Annat valv som inte finns i listan</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>För %n dag sedan</numerusform>
            <numerusform>För %n dagar sedan</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>Kontrollerar säkerhetskopians nyckel</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>Är valvet du vill återställa en säkerhetskopia av din telefon?</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>Kontrollerar lösenordet</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>Kopiering pågår. Vänta tills den är klar; därefter kan du köra återställningen.</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>Valvet %1 finns inte längre på den här enheten.</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>Återställt valv</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>Det finns ingen enhet att återställa valvet till.</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>Placerar det återställda valvet</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>Återställningen stoppades.</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>Det går inte att läsa versionsfilen för det återställda valvet.</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>Det går inte att öppna det återställda valvet: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>Skriver listan över valv</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>Det går inte att skriva listan över valv. Det återställda valvet kan saknas efter en omstart.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvstrukturen. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>Lägger tillbaka valvet</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>Det gick inte att öppna valvet %1 igen.</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>Det gick inte att återställa valvet. Det är oförändrat.
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Återställer ett valv</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>Öppnar det återställda valvet</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>Listar säkerhetskopiorna</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>Den här säkerhetskopian anger valvnamnet ”%1”, som inte kan vara namnet på ett valv. Den kan inte återställas som ett nytt valv.</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>Valvets tidigare innehåll finns i %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>Det gick inte att återställa valvet.
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>Återställningen av valvet %1 avslutades efter väntetiden och har ångrats. Valvet är oförändrat.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>Återställningen av valvet %1 avslutades efter väntetiden och kunde inte ångras. Valvets tidigare innehåll finns i %2.</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>Synkroniseringen av valvet %1 stoppades inte i tid.</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>Det gick inte att stänga valvet %1: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>Valvet läggs tillbaka; du får ett meddelande när det är klart.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>En tidigare återställning av valvet %1 avbröts. Den har ångrats: valvet är som det var före den återställningen. Starta den här återställningen igen.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>En tidigare återställning av valvet %1 slutfördes inte och lämnas som den är. Valvets tidigare innehåll finns i %2.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Slutför en tidigare återställning</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>En tidigare återställning håller fortfarande på att avslutas. Stäng guiden och starta den här återställningen igen om en stund.</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>Det här valvet synkroniseras med mappar på en dator. Återställningen utelämnar det som den senaste synkroniseringen registrerade, så nästa synkronisering sammanfogar valvet och de mapparna: den tar inte bort något, och filer som tagits bort sedan säkerhetskopian kommer tillbaka.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>Återställningen av valvet %1 avslutades efter väntetiden medan valvet fortfarande är öppet och har inte ångrats. Valvets tidigare innehåll finns i %2.</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>Valvet förblir tills vidare som det återställdes. Återställningen slutförs nästa gång valven låses upp.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Välj en fil att återställa nedan:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Återställ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>Det går inte att läsa den tidigare versionen.</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>Det går inte att skriva valvets fil.</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>Det finns inte tillräckligt med minne för att återställa filen.</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>Det går inte att spara valvets index: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 - Återställ tidigare version</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revision %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>Den här tidigare versionen kan inte återställas: den är inte en fil i det här valvet.</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>Det gick inte att återställa den tidigare versionen; filen är oförändrad.
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>Den tillfälliga mappen %1 kan inte användas, så valvfiler kan inte öppnas i sina program.</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>Räknar ändringarna som ska synkroniseras</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>Stoppar synkroniseringsgenomsökningarna</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Hämtar en lista över filer att synkronisera...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synkroniserar</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>Stoppar synkroniseringen</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>Dekrypterar objekt...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>Vissa objekt kunde inte lämnas över:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>Låser upp</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Lösenordet är fel. Försök igen.</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>Blockerar inloggningen</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Du har överskridit det högsta antalet (10) inloggningsförsök. Du måste vänta 1 minut innan du försöker logga in igen.</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>Valvet har uppgraderats till ett nytt format med förbättrad säkerhet. Det kan bara öppnas med den här eller senare versioner av %1. Om du använder valvet på andra enheter måste de köra den senaste versionen av %1 eller de tillhörande mobilapparna.</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>Nyckelfilerna kunde inte kopieras till %1 före uppgraderingen. Ingenting ändrades.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Kontrollerar lösenordet...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>Enheten svarade inte i tid, så valven öppnades inte. Kontrollera enheten och försök igen.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>Det går inte att läsa nyckelfilen %1.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>Det går inte att skriva nyckelfilen %1.</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>Konverterar valvlistan...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fel vid läsning av filsystemsfilen (err=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>Det går inte att skriva valvlistan %1.</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Uppgraderar valvets nyckel...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>det gick inte att hämta nyckeln</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>indexfilen kan inte läsas</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>det gick inte att hämta nyckelns metadata</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>det gick inte att ange nyckeln</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>Det gick inte att uppgradera nyckeln för valvet i %1 (%2). Ingenting ändrades.</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>En avbruten ändring av nyckelfilerna kan inte slutföras: det går inte att skriva eller läsa %1. Inget annat ändrades.</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Valvet på USB-minnet saknas. Vill du skapa ett nytt?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Det går inte att skapa mappen %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvstrukturen. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Slutför en tidigare återställning</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>”%1”: en avbruten återställning har ångrats. Valvet är som det var före den återställningen.</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>”%1”: en tidigare återställning slutfördes inte och lämnas som den är. Valvets tidigare innehåll finns i %2.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle - Ny version tillgänglig</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle - Inställningar för uppdateringar</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sök efter uppdateringar nu</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hur ofta vill du söka efter uppdateringar?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>En gång i veckan</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Varannan vecka</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>En gång i månaden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Söker efter uppdateringar... vänta</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Ny version tillgänglig</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Tack för att du använder %1
Du använder %1 %2. Det finns inga uppdateringar just nu.
Försök igen senare.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>Sökningen efter uppdateringar misslyckades:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>Tjänsten för onlineuppdatering är inte konfigurerad i den här versionen av Lockora.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>Mappen %1 är inte tom. Ingenting packades upp.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>Det gick inte att packa upp paketet %1:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>Programfilen packades upp till %1</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Söker efter uppdateringar... vänta</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Söker efter uppdateringar</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Ny version tillgänglig</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Inställningar för uppdateringar</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>Det gick inte att spara uppdateringsinställningen i %1.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Laddar ned uppdateringen...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Laddar ned uppdateringen</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Nedladdningen misslyckades</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Det gick inte att uppdatera programmet.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Kontrollen av nedladdningens signatur misslyckades.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Programmet installerar nu uppdateringen och startar om.</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>Det gick inte att starta uppdateringen:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>En avbruten uppdatering kunde inte slutföras: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>Uppdateringen till version %1 installerades inte: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>En avbruten uppdatering till version %1 slutfördes.</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>Starta %1 igen för att använda den nya versionen.</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1 har uppdaterats till version %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>Uppdateringen till version %1 installerades, men programmet på enheten anger version %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>Uppdateringen till version %1 avbröts och installerades inte.</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>%1 kan inte uppdateras på den här enheten: det går inte att skriva till enheten (den kan vara skrivskyddad eller monterad som skrivskyddad).</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>det körande programmet avslutades inte</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>det gick inte att läsa uppdateringspaketet</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>uppdateringspaketet är skadat eller ofullständigt</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>uppdateringspaketet skulle ersätta filer som inte hör till programmet</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>en fil i programmet på enheten är inte en vanlig fil</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>det gick inte att skriva till enheten</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>uppdateringen avbröts</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>orsaken är okänd</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>Det gick inte att läsa resultatet av den senaste uppdateringen. %1 på den här enheten är version %2.</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>enheten är full</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>Uppdateringsadressen %1 är inte en https-adress till en fil.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>Den tillfälliga mappen %1 är inte privat.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Det gick inte att spara filen %1: %2.</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>Nedladdningen omdirigerades till %1, vilket nekas.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>Det går inte att göra %1 körbar.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>Det går inte att starta %1.</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>Nedladdningen är större än %1 MiB och stoppades.</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>Uppdateringspaketet anger inte sin version.</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>Uppdateringspaketet har version %1, inte den erbjudna versionen %2.</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>Uppdateringspaketet (version %1) är inte nyare än det här programmet (version %2).</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>Uppdateringspaketet har ingen signaturfil: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>Det gick inte att packa upp uppdateringspaketet: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>Filen %1 i uppdateringspaketet är inte signerad med nyckeln som det här programmet litar på.</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>Den här versionen av Lockora har ingen nyckel att kontrollera uppdateringspaket med.</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>Uppdateringspaketet har ingen signaturfil.</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>Signaturfilen för uppdateringspaketet innehåller ingen signatur.</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>Uppdateringspaketet är ofullständigt: det slutar mitt i en post.</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>Uppdateringspaketet är inte signerat med nyckeln som det här programmet litar på, eller så har det ändrats.</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>Det gick inte att läsa uppdateringspaketet för att kontrollera dess signatur.</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>Det gick inte att spara uppdateringspaketet.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Det gick inte att packa upp uppdateringspaketet.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Börja synkronisera filer nu.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>%n fil ska synkroniseras.</numerusform>
            <numerusform>%n filer ska synkroniseras.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Välj en målmapp:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Det går inte att öppna filen %1 för läsning
Fel: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Det går inte att öppna filen %1 för skrivning
Fel: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>Inget fel.</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Allmänt fel.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Disken är full.</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Filnamnet innehåller tecken som inte är tillåtna på alla plattformar och kan inte kopieras.</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>Filen finns redan.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Det går inte att kryptera den valda filen. Det kan bero på en begränsning i USB-minnets filsystem eller på att enheten är full.</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>Det går inte att kopiera filen.</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>Objektet hittades inte.</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>Målmappen finns inte.</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>Ogiltig pekare.</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>Valvet är skrivskyddat.</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>Fel nyckel.</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>Objektet är låst av en annan tråd.</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>Det går inte att skriva data till disken.</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>Det går inte att läsa data från disken.</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>Åtgärden avbröts.</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>Valvet hittades inte.</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>Krypteringsfel.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Filen hittades inte.</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>Filen ändrades medan den lades till.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>Enheten där %1 finns är full: %2 är ledigt.</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>Enheten där %1 finns är full.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>Enheten där %1 finns är full: det behövs minst %2 ledigt utrymme där, och %3 är ledigt.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>Enheten där %1 finns är full: det behövs minst %2 ledigt utrymme där.</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>Filsystemet på målenheten kan inte rymma en så stor fil (4 GiB eller mer).</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Filen %1 finns inte</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Filen [%1] är ogiltig och kan inte öppnas eller dekrypteras. Den är antingen skadad, har manipulerats eller hör till en annan licens.
Du kan ta bort filreferensen eller kontrollera att enheten är ansluten och försöka igen.</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>det går inte att öppna filen %1</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>Mappar kan inte kapslas i mer än %n nivå.</numerusform>
            <numerusform>Mappar kan inte kapslas i mer än %n nivåer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>Uppdaterar mappinformation</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Krypterar...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Beräknad återstående tid:</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>Synkroniseringen stoppades: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Startar...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>Synkroniseringen avbröts.</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>Valvet är inte öppet.</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>Det gick inte att läsa listan över synkroniseringspartner.</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Inga synkroniseringspartner har angetts.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>Den här datorn har inga synkroniseringspartner.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>Det går inte att läsa valvmappen %1.</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Startar synkronisering på %1: %2 till %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Det gick inte att läsa filen med synkroniseringsstatus</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synkroniseringen misslyckades: partnern finns inte</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>Hoppade över %1: inte en fil eller mapp</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>Hoppade över %1: ett annat objekt skiljer sig från det endast i versaler/gemener</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Det gick inte att skapa mappen %1</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>Det gick inte att skapa mappen %1 i valvet</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>Hoppade över %1: platsen på datorn är inte en vanlig mapp</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Kopiera %1 från valvet till disken %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>Det gick inte att kopiera %1 till datorn: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Kopiera %1 från disken till valvet %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>Det gick inte att kopiera %1 till valvet: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>Det gick inte att spara valvets index (fel %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Det gick inte att skriva filen med synkroniseringsstatus</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Startar genomsökning på %1: %2 till %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 ändrades under synkroniseringen; den hanteras vid nästa körning</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>Synkroniseringen misslyckades: det går inte att läsa mappen %1 (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>Synkroniseringen misslyckades: en annan enhet är monterad på %1</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>Mappen %1 synkroniseras redan med valvet %2.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>Mappen %1 innehåller eller ligger i %2, som redan synkroniseras med valvet %3.</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Synkroniseringsförlopp:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synkronisering</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Synkroniserar valv %1 av %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Inga objekt har synkroniserats</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synkroniseringen har slutförts.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparationen har slutförts.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Bekräfta borttagning av fil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ta inte bort</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Kom ihåg mitt val och fråga inte igen</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>Hoppade över %1: det finns inte längre i valvet</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Hoppade över %1: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>Behöll mappen %1 i valvet: den är inte tom</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>Ta bort från valvet: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>Det gick inte att ta bort %1 från valvet</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>Ta inte bort från valvet: %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>Hoppade över %1: det finns inte längre på datorn</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>Hoppade över %1: inte en fil eller mapp</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>Behöll mappen %1 på datorn: den är inte tom</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>Ta bort från disken: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>Det gick inte att ta bort %1 från datorn</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>Ta inte bort från disken: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>Synkroniseringen slutfördes inte. Förloppsloggen visar varför.</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>Mappen nedan tas bort permanent från valvet. Vill du fortsätta?
Du kan inte återställa mappen om du fortsätter.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Filen nedan tas bort permanent från valvet. Vill du fortsätta?
Du kan inte återställa filen om du fortsätter.

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>Mappen nedan tas bort permanent från datorn. Vill du fortsätta?
Du kan inte återställa mappen om du fortsätter.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Filen nedan tas bort permanent från datorn. Vill du fortsätta?
Du kan inte återställa filen om du fortsätter.

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>Synkroniseringen avbröts: de återstående borttagningarna utfördes inte.</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>Reparationen är klar.</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>Startar reparation av indexfilen</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>Valvet är inte öppet.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>Ett objekt togs bort från valvet eftersom dess datafil saknades:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>%n objekt togs bort från valvet eftersom dess datafil saknades:</numerusform>
            <numerusform>%n objekt togs bort från valvet eftersom deras datafiler saknades:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>%1 togs bort: dess datafil saknas</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Sparar de öppnade filerna i sina valv...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>Valvet ”%1” förblir öppet: en öppnad fil håller fortfarande på att sparas i det.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan inte fortsätta eftersom USB-minnet som användes har tagits bort. Klicka på OK för att avsluta %1</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Det går inte att skapa mappen %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Det går inte att läsa filen %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 finns inte.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Kopieringen avbröts.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>En tidigare återställning av det här valvet avbröts. Den ångras nästa gång valven låses upp: lås dem, lås upp dem och återställ igen. Valvets tidigare innehåll finns i %1.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>En tidigare återställning av det här valvet slutfördes inte, och dess mappar lämnas som de är. Valvets tidigare innehåll finns i %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Det går inte att skapa mappen %1.</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>Det går inte att förbereda återställningen bredvid %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Det går inte att skriva till mappen %1.</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme för att återställa den här säkerhetskopian: %1 behövs, %2 är ledigt.</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>Det går inte att skriva nyckelfilen för det återställda valvet.</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>Det går inte att öppna valvindexet i den här säkerhetskopian med dess nyckel.</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>Det går inte att skriva det återställda valvet till disken.</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>Den återställda kopian av valvet är inte klar.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>Det går inte att ersätta valvmappen %1.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>Det går inte att lägga tillbaka valvmappen %1: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>Det går inte att ersätta valvmappen %1: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>Det går inte att lägga tillbaka valvmappen %1: dess återställningspost saknas.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>Det går inte att lägga tillbaka valvmappen %1: en annan återställning av den har påbörjats sedan dess.</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>Det återställda valvet är inte på plats.</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>Det går inte att registrera återställningen av %1.</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mappnamn:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Fullständig sökväg:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totalt antal filer:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totalt lagringsutrymme:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Ange valvlösenord</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparera valv</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Krypteringstyp:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totalt antal filer:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totalt lagringsutrymme:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Fullständig fysisk sökväg:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Valvversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradera</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synkroniseringspartner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokal mapp</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Valvmapp</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>Mappen %1 innehåller eller ligger i programmets inställningsmapp och kan inte synkroniseras.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>Mappen %1 innehåller eller ligger i ett valv och kan inte synkroniseras.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Välj en mapp att synkronisera med:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>Mappen %1 synkroniseras redan med det här valvet.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Det gick inte att lägga till synkroniseringspartnern: valvets lista över partner kan inte %1.</translation>
    </message>
    <message>
        <source>read</source>
        <translation>läsas</translation>
    </message>
    <message>
        <source>written</source>
        <translation>skrivas</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>Synkroniseringspartnern finns inte längre i valvets lista.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Det gick inte att ta bort synkroniseringspartnern: valvets lista över partner kan inte %1.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Ange ett nytt lösenord för att kryptera nyckeln:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Försök igen och ange ett lösenord</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>Det gick inte att spara valvets lösenord: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Vill du uppgradera valvet till den senaste versionen?</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>Valvet uppgraderades inte: det går inte att läsa mappen %1.</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>Valvet uppgraderades inte: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Reparationsförlopp</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>det går inte att läsa mappen %1</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>Valvet reparerades inte: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>Sparar valvets lösenord</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>Uppgraderar valvet</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Reparerar valvet</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>Reparationen av valvet ”%1” har inte gått framåt på en stund; enheten kanske inte svarar. Den har ombetts att stoppa och avslutas när enheten svarar; du får veta hur den slutade.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>Reparationen av valvet ”%1” är klar.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>Reparationen av valvet ”%1” stoppades innan den var klar; det den hunnit göra är sparat. Reparera valvet igen för att slutföra den.</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>Lägger till synkroniseringspartnern</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Logga in användare</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Ange din e-postadress:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Ange ditt lösenord:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Klicka på länken nedan för att återställa lösenordet</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Återställ lösenord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Lösenordet eller e-postadressen är fel. Försök igen.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>Lösenordet eller e-postadressen är tom. Försök igen.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>Molninloggningstjänsten kan inte nås. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Högsta antalet försök har överskridits. Vänta 1 minut och försök igen.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>Lösenordet eller e-postadressen är fel. Försök igen.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>Molninloggningstjänsten är inte konfigurerad i den här versionen av Lockora.</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Fel svarskod.</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Välkommen</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>Välkommen till Lockora!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Med den här produkten kan du skydda dina värdefulla dokument, foton och andra filer med lösenord. Du kan också säkerhetskopiera dina data med det medföljande verktyget för säkerhetskopiering.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Licensavtal för slutanvändare</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Läs följande licensavtal noggrant</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>Jag har läst och godkänner licensavtalet</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Jag har läst och godkänner licensavtalet och </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Sekretesspolicy</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Dataskydd</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 sätt att skydda dina filer</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dra och släpp filer på huvudskärmen</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Kopiera och klistra in filer på huvudskärmen</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klicka på knappen Lägg till fil(er) för att bläddra efter och lägga till filer</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Använd Säkerhetskopiera data för att skydda dina data mot förlust</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
</TS>
