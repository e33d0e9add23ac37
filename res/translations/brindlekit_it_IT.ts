<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ – Informazioni</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>dichiarazione sulla privacy</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software di terze parti</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Impossibile leggere la cartella %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>Memoria insufficiente per copiare %1.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>La copia è stata annullata.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>Errore del generatore di numeri casuali.</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>Impossibile salvare la chiave della cassaforte nel backup.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>Impossibile scrivere il backup su disco.</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Non c&apos;è nulla di cui eseguire il backup: la cassaforte non contiene dati.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La cassaforte %1 non esiste.</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>Salvataggio della cassaforte “%1”</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>Impossibile salvare la cassaforte, pertanto il backup non è stato eseguito: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Backup in corso...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>Backup della cassaforte “%1”</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>Calcolo delle dimensioni della cassaforte “%1”</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>Rimozione dei backup meno recenti</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Backup completato.</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>Il backup è stato annullato. Non è stato eseguito alcun backup.</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>La cassaforte è in fase di salvataggio; il backup non è stato eseguito. Riprovare.</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>Impossibile eseguire il backup: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Nel percorso di backup non è presente alcun file di backup</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Ripristino di una cassaforte</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>Ripristino di una versione precedente</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>Impossibile scrivere l&apos;elenco delle casseforti.</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Crea password</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Creare la password:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confermare la password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password (facoltativo):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il suggerimento password deve ricordare la password all&apos;utente, ma essere troppo vago per chiunque altro.&lt;/p&gt;&lt;p&gt;Esempio: per la password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; il suggerimento &lt;b&gt;prima barca, anno in cui ci siamo conosciuti&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Complessità della password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usare più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usare lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usare numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usare caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>Impossibile copiare, tagliare o trascinare “%1”: il nome contiene “|”.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Immettere la password corrente:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Immettere la nuova password:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Immettere di nuovo la nuova password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password (facoltativo):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il suggerimento password deve ricordare la password all&apos;utente, ma essere troppo vago per chiunque altro.&lt;/p&gt;&lt;p&gt;Esempio: per la password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; il suggerimento &lt;b&gt;prima barca, anno in cui ci siamo conosciuti&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Complessità della password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usare più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usare lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usare numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usare caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>Spostamento degli elementi...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copia del file...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Spostamento dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elaborazione degli elementi...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copia dell&apos;elemento...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1 “%2” in “%3”!</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Impossibile spostare</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>In questo percorso esiste già un elemento con lo stesso nome. Sostituirlo?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sì </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Spostamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>Decrittografia degli elementi per un altro programma</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Eliminare il file?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Non porre più questa domanda.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>Salvataggio dell&apos;elenco delle casseforti</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>L&apos;unità non ha risposto in tempo; l&apos;operazione prosegue in background.</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>Caricamento della cassaforte “%1”</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>Salvataggio della cassaforte “%1”</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>Impossibile salvare la cassaforte %1; le modifiche vengono conservate finché non sarà possibile salvarla. Errore: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti in %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossibile caricare questa cassaforte. Potrebbe trovarsi in un altro computer oppure il file originale della cassaforte è stato rimosso manualmente. Errore: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>Il comando sui file</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>In attesa dei file in elaborazione</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>L&apos;unità non ha risposto in tempo, pertanto la cassaforte non è stata aperta. Controllare l&apos;unità e riprovare.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> – Esiste già una cassaforte con il nome specificato. Specificare un nome diverso e riprovare.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> – Esiste già una cassaforte con lo stesso nome.
Immettere un nuovo nome</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossibile aggiungere la cassaforte. Errore: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> – Accesso utente</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>Accesso all&apos;account cloud</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>Connessione all&apos;account cloud</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>La password non è corretta per questa cassaforte. Riprovare?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>Verifica della chiave della cassaforte...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Riprovare</translation>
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
        <translation>Elenco dei file in corso</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 non è né una directory né un file. Questa app crittografa solo directory o file. Riprovare.</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>Questi collegamenti sono stati esclusi:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>I file e le cartelle nascosti non vengono aggiunti alla cassaforte. Esclusi: %1, in:
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Crittografia in corso...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>Analisi dei file in corso</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossibile crittografare il file selezionato. Ciò potrebbe dipendere da una limitazione del file system dell&apos;unità flash USB oppure l&apos;unità è piena.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossibile aggiungere file in questa posizione.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> – Seleziona i file da crittografare</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Crittografa</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>I file selezionati vengono estratti in: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>Elenco degli elementi in corso</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 non può estrarre alcuni degli elementi selezionati.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme e non può essere copiato.</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>Preparazione delle cartelle</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 non può creare una directory nel percorso specificato.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La cartella contiene già un file “%1”. Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Decrittografia in corso...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Scegliere una cartella in cui estrarre i file:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>Impossibile copiare la cartella %1 in se stessa.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Spostamento del file...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copia del file...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>Impossibile spostare questi file:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>Impossibile copiare questi file:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>Apertura del file nel relativo programma</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>Il programma per %1 non è ancora stato avviato. Il file verrà aperto all&apos;avvio del programma.</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>Salvataggio del file aperto nella relativa cassaforte...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>Le modifiche a %1 non sono ancora nella cassaforte, pertanto il file non viene riaperto: la copia aperta le conserva.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>Impossibile utilizzare la cartella temporanea %1, pertanto non è possibile aprire i file della cassaforte nei rispettivi programmi.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>Impossibile decrittografare il file %1 nella cartella temporanea.</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>L&apos;applicazione non può aprire il file perché non trova alcun editor per questo tipo di file.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Il file [%1] non è valido e non può essere aperto né decrittografato.</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 contiene già un file “%2”. Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Salvataggio dei file aperti nelle rispettive casseforti...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 è ancora aperto nel relativo programma. Le modifiche salvate da ora in poi non verranno memorizzate nella cassaforte; al blocco o all&apos;uscita verrà chiesto se rimettere il file al suo posto.</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 non si trova più nella relativa cassaforte, pertanto le modifiche salvate nel relativo programma non sono state memorizzate. Al blocco o all&apos;uscita verrà chiesto se rimettere il file al suo posto.</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>Impossibile aggiungere tutti i file.</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>Il file %1 è stato modificato durante l&apos;aggiunta, pertanto non è stato memorizzato. Aggiungerlo di nuovo quando non viene più modificato.</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>Impossibile estrarre il file.</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>È stata rilevata una cassaforte di una versione precedente.
Consultare il sito Web di Lockora per le istruzioni di aggiornamento.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>Impossibile rinominare la cartella %1 in %2. Verificare che l&apos;unità flash non sia protetta da scrittura.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>Impossibile scrivere %1. Verificare che l&apos;unità flash non sia protetta da scrittura.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> – Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> – Crea password</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>Impossibile continuare con %1 perché nell&apos;unità flash è già presente una cassaforte. Rimuoverla e riprovare.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>La password non è corretta per questa cassaforte. Riprovare?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Immettere la password per sbloccare la cassaforte:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Aggiornamento della chiave della cassaforte...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Non è stato trovato alcun file di indice per questa cassaforte. Eseguire la riparazione.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Nell&apos;unità flash esiste già una cassaforte. Utilizzare questa cassaforte?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Verificare che l&apos;unità flash sia formattata e non sia protetta da scrittura.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Impossibile scrivere le impostazioni in %1.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> – Guida introduttiva</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>impossibile trovare il file %1</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>impossibile creare la cartella di destinazione %1: non è una cartella</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>impossibile creare la cartella di destinazione %1</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>impossibile aprire il file di origine %1</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>il pacchetto termina all&apos;interno di un record</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>percorso del record danneggiato</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>percorso del record “%1” rifiutato</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>dati del record di %1 danneggiati</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>record di collegamento %1 danneggiato</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>percorso del record “%1” rifiutato: %2 non è una cartella</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>il record %1 dichiara %2 byte</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>impossibile aprire il file di output %1: esiste già</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>impossibile aprire il file di output %1: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>errore di scrittura in %1</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>decompressione non riuscita</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>il record %1 è danneggiato: i dati terminano prima del previsto</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>il record %1 è danneggiato</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>il record %1 decompresso supera le dimensioni dichiarate</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>il record %1 decompresso occupa %2 byte anziché %3</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>In attesa di un elemento in uso...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Timeout della connessione al server remoto</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Il certificato del server non è attendibile.</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 non si trova più nella cassaforte.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>Il nome %1 è troppo lungo per un nome di file in questo percorso.</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>Impossibile decrittografare %1: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 non è né un file né una cartella.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La cartella %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Impossibile creare una cartella in questa posizione.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Immettere un nome per la nuova cartella:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Esiste già una cartella con il nome specificato. Specificare un nome diverso e riprovare.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Immettere un nuovo nome:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;estensione del nome file verrà modificata. Rinominare comunque?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Esiste già un elemento con il nome specificato. Riprovare.</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti in %1.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>È stata scelta l&apos;eliminazione della cassaforte [%1]. Verranno eliminati anche tutti i file in essa contenuti. Continuare?</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>Rimozione dei file della cassaforte</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Impossibile rimuovere alcuni file della cassaforte %1 da %2.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Eliminare gli elementi selezionati?</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software di terze parti</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora è software libero: è possibile ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, versione 3 della licenza o (a propria scelta) qualsiasi versione successiva.&lt;/p&gt;&lt;p&gt;Lockora è distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA, neppure la garanzia implicita di COMMERCIABILITÀ o IDONEITÀ A UNO SCOPO PARTICOLARE. Per ulteriori dettagli, vedere la GNU General Public License riportata di seguito.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. e altri collaboratori. Qt è utilizzato in base alla GNU Lesser General Public License versione 3 (LGPL-3.0), riportata di seguito; il codice sorgente è disponibile su &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; e nelle origini dei pacchetti del sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL è concesso in licenza in base alla Apache License 2.0, riportata di seguito; il codice sorgente è disponibile su &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora è realizzato con il software seguente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;La LGPL-3.0 si basa su di essa:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>Nel computer non è presente alcun browser Web per aprire la pagina. L&apos;indirizzo è:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Immettere un nome per la nuova cartella:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossibile creare la directory “%1”</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Immettere un nuovo nome:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Esiste già un elemento con il nome specificato. Riprovare.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;applicazione non può rinominare un file</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Eliminare gli elementi selezionati?</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>Arresto dei comandi in esecuzione...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 non si è arrestato in tempo. Le casseforti restano aperte; bloccarle di nuovo al termine dell&apos;operazione.</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>La creazione dell&apos;indice di ricerca non si è arrestata in tempo. Le casseforti restano aperte; bloccarle di nuovo al termine dell&apos;operazione.</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Salvataggio dei file aperti nelle rispettive casseforti...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>I file aperti sono ancora in fase di salvataggio nelle rispettive casseforti. Le casseforti restano aperte; bloccarle di nuovo al termine dell&apos;operazione.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>Impossibile salvare nella cassaforte le modifiche a %1. Le casseforti restano aperte affinché le modifiche non vadano perse: salvare di nuovo il file o conservarne una copia altrove.</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>Richiesta sui file aperti</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1 è stato modificato dopo essere uscito dalla relativa cassaforte e non è aperta alcuna cassaforte in cui inserirlo. Scartare le modifiche?</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> Scarta </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> Mantieni </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1 è stato modificato dopo essere uscito dalla relativa cassaforte. Rimetterlo in %2 come nuovo file o scartare le modifiche?</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> Rimetti </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>Reinserimento dei file aperti nelle rispettive casseforti...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registrazione attivata. Il file di log verrà creato qui:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Apertura della pagina web</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 è già in esecuzione.</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>L&apos;app è in esecuzione su un Qarro Charger ed è in modalità di sola lettura.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>In questo percorso esiste già un file con lo stesso nome. Sostituirlo?</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1 “%2” in “%3”!</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Spostamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Spostamento dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copia dell&apos;elemento...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>Questi elementi non si trovano più nella posizione da cui sono stati copiati o tagliati e sono stati ignorati:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Impossibile spostare</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>Questi elementi non si trovano più nella posizione originale e non sono stati spostati:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>L&apos;app è in esecuzione su un dispositivo Pellmor ed è in modalità di sola lettura.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> – Opzioni</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> – Informazioni</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>La password non è stata cambiata: impossibile leggere %1 (err=%2).</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>La password non è stata cambiata: impossibile scrivere %1 (err=%2). L&apos;unità si apre ancora con la password corrente.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> – Cambia password</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La password corrente immessa non è valida. Riprovare.</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>La password è stata cambiata, ma impossibile scrivere il file delle impostazioni %1: il suggerimento password e la data della modifica non vengono salvati.</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>Selezionare la cassaforte di cui si desidera cambiare la password.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Suggerimento password</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>La password di %1 è scaduta. Per garantire il massimo livello di sicurezza, si consiglia di cambiare spesso la password. Cambiarla ora?</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>In attesa di una cartella in uso</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Errore del monitoraggio dei file</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>Impossibile scrivere sull&apos;unità: %1 è in modalità di sola lettura.</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>La password non è stata cambiata: impossibile scrivere %1 e non è stato ancora possibile rimettere al loro posto tutti i file di chiave precedenti. L&apos;unità si apre ancora con la password corrente; i file precedenti verranno rimessi al loro posto al prossimo sblocco dell&apos;unità.</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Modifica della password...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>La modifica della password richiede più tempo del previsto perché la scrittura sull&apos;unità è lenta. La finestra tornerà disponibile al termine dell&apos;operazione.</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>Creazione dell&apos;indice di ricerca ancora in corso: la ricerca potrebbe non trovare ancora tutti gli elementi.</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>Arresto della creazione dell&apos;indice di ricerca...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>Creazione dell&apos;indice di ricerca...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>La cartella delle impostazioni %1 è danneggiata: è un collegamento a un&apos;altra posizione. Non è stato scritto nulla al suo interno.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>Impossibile scrivere sull&apos;unità %1 (potrebbe essere protetta da scrittura o montata in sola lettura), pertanto non è possibile configurarvi %2.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>Impossibile scrivere sull&apos;unità %1 (potrebbe essere protetta da scrittura o montata in sola lettura). %2 è in esecuzione in modalità di sola lettura: è possibile aprire ed estrarre i file, ma sull&apos;unità non è possibile modificare nulla.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleziona lingua]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Immettere la password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Cassaforte personale</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Risorse del computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Supporto online...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Salva file in</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Verifica disponibilità aggiornamenti</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Sposta nella cartella...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostra versioni precedenti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Backup dati</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Ripristina dati</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Aggiungi abbinamento di sincronizzazione</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Stato sincronizzazione</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Backup cassaforte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data creazione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Aggiungi una cassaforte qui</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Aggiungi un file o crea una cartella qui</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sì </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Elimina riferimento al file</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>File protetti personali</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% in uso)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Attendere il completamento della creazione dell&apos;indice di ricerca...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 – Conferma eliminazione file</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Unità flash USB</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nome dell&apos;elemento corrente non valido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome di elemento duplicato.</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>Questa cassaforte è in modalità di sola lettura.</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1, protezione cassaforte: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>%1 liberi su %2 del disco (%3% in uso)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossibile caricare questa cassaforte. Potrebbe trovarsi in un altro computer oppure il file originale della cassaforte è stato rimosso manualmente.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossibile caricare questa cassaforte. Potrebbe trovarsi in un altro computer oppure il file originale della cassaforte è stato rimosso manualmente. Errore: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>L&apos;applicazione non può aprire il file perché non trova alcun editor per questo tipo di file.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>Impossibile leggere la cartella %1: il relativo file di indice è danneggiato. I file restano sull&apos;unità e vengono recuperati riparando la cassaforte.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Benvenuti nella procedura guidata per nuovi dispositivi.

Questa procedura guidata consente di configurare una nuova unità flash autonoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selezionare un&apos;unità USB dall&apos;elenco seguente </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Brindle sta scaricando e copiando i dati per rendere portatile l&apos;unità flash USB. L&apos;operazione potrebbe richiedere alcuni minuti.</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Download dei file di installazione</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copia dei dati nell&apos;unità flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurato.

È ora possibile chiudere la procedura guidata e rimuovere il dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 – Nuova unità flash</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>L&apos;unità %1 contiene già una cassaforte. Non viene configurata di nuovo, in modo che non vada perso nulla del suo contenuto.</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>L&apos;unità %1 non è più presente o contiene ora una cassaforte. Non è stato scritto nulla su di essa.</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>Il pacchetto scaricato non contiene %1. Non è stato scritto nulla sull&apos;unità.</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>Impossibile leggere il programma %1. Non è stato scritto nulla sull&apos;unità.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>Impossibile scrivere %1. Verificare che l&apos;unità flash non sia protetta da scrittura.</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti di questa unità.</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>Impossibile completare la scrittura dei dati sull&apos;unità flash %1.</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>Configurazione di una nuova unità flash</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Installazione non riuscita.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Verifica della firma del download non riuscita.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Scadenza password</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Scadenza in giorni:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Timeout disattivato</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Timeout applicazione</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Timeout in minuti:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Conferma eliminazione file</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Crittografia</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Metodo di crittografia preferito:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES a 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES a 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES a 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES a 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opzioni di montaggio</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Percorso di montaggio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Cartella Preferiti</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Lettera di unità</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservazione dei backup</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Attiva la conservazione automatica dei backup</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Numero di backup da conservare:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opzioni di backup</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Percorso di backup</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dati applicazioni</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Attiva l&apos;opzione password separata per cassaforte</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Se si attiva questa opzione, l&apos;utente può cambiare la password di una singola cassaforte.</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>Reimposta password memorizzata</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Questo pulsante cancella la password memorizzata proposta nella schermata di accesso</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Se l&apos;opzione è selezionata, l&apos;applicazione verrà avviata a ogni accesso</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Per rendere effettive le modifiche è necessario riavviare l&apos;applicazione</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>Il suggerimento password non può coincidere con la password</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>Il suggerimento password non può contenere la password</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Usare solo caratteri dell&apos;alfabeto inglese (senza accenti)</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>Si è verificato un problema durante l&apos;esecuzione dell&apos;applicazione.
Fare clic su OK per segnalare il problema oppure su Annulla per uscire.

Se il problema si ripete spesso ed è possibile indicarci
come riprodurlo, contattare </translation>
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
Scaricare la versione beta più recente dalla pagina di download e verificare
se il problema è ancora presente. Il collegamento per scaricare le
versioni beta si trova in fondo alla pagina di download.

Dati del problema:
Nome file: %1 (%2)
Funzione: %3, condizione %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>Invio del rapporto...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Invia rapporto</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Rapporto inviato.</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Errore durante l&apos;invio del rapporto.
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>Il servizio di segnalazione dei problemi non è configurato in questa build di Lockora. Il rapporto non è stato inviato.</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>Impossibile completare la scrittura della cartella %1 sull&apos;unità.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> – Proprietà cassaforte</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> – Proprietà cartella</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Riparazione della cassaforte</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carica cassaforte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Il percorso della cassaforte è accessibile, ma non è stato possibile caricare la cassaforte. Tentare di ripararla?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Cassaforte danneggiata!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Rilevato un danno nella cassaforte. Tentare di ripararla ora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Ripara ora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Ripara più tardi</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Rimuovi file orfani</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>Avvio...</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì a &amp;tutti</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copia indirizzo &amp;collegamento</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Benvenuti nella procedura guidata di ripristino.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Questa procedura guidata consente di ripristinare i dati correnti da un backup precedente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Scegliere il percorso da ripristinare dal file di backup e fare clic su “Avanti” per continuare.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selezionare il backup da ripristinare e fare clic su “Avanti” per continuare.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La chiave di crittografia del backup selezionato non è disponibile. &lt;/p&gt;&lt;p&gt;Nel backup è presente una copia della chiave, ma è protetta da una password.&lt;/p&gt;&lt;p&gt;Immettere la password in uso al momento del backup e fare clic su “Avanti” per continuare.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La password immessa non è corretta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tornare indietro e riprovare.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Facendo clic su “Ripristina” tutti i dati della cassaforte selezionata verranno sostituiti con i dati del backup.&lt;/p&gt;&lt;p&gt;Fare clic su “Indietro” se è necessario apportare modifiche prima di procedere.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ripristino dei dati del backup in corso.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Non sono disponibili altri file di backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dati ripristinati.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;È ora possibile chiudere la procedura guidata e accedere ai dati ripristinati.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 – Procedura guidata di ripristino</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selezionare la cassaforte da ripristinare</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Altra cassaforte non in elenco</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>Verifica della chiave del backup</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>La cassaforte da ripristinare è un backup del telefono?</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>Verifica della password</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>Copia in corso. Attendere il completamento, quindi avviare il ripristino.</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>La cassaforte %1 non si trova più in questa unità.</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>Cassaforte ripristinata</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>Non è disponibile alcuna unità in cui ripristinare questa cassaforte.</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>Inserimento della cassaforte ripristinata</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>Il ripristino è stato interrotto.</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>Impossibile leggere il file di versione della cassaforte ripristinata.</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>Impossibile aprire la cassaforte ripristinata: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>Scrittura dell&apos;elenco delle casseforti</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>Impossibile scrivere l&apos;elenco delle casseforti. La cassaforte ripristinata potrebbe non essere presente dopo un riavvio.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>Reinserimento della cassaforte</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>Impossibile riaprire la cassaforte %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>Impossibile ripristinare la cassaforte. È rimasta invariata.
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Ripristino di una cassaforte</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>Apertura della cassaforte ripristinata</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>Elenco dei backup in corso</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>Questo backup assegna alla cassaforte il nome “%1”, che non può essere il nome di una cassaforte. Non può essere ripristinato come nuova cassaforte.</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>Il contenuto precedente della cassaforte si trova in %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>Impossibile ripristinare la cassaforte.
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>Il ripristino della cassaforte %1 è terminato dopo il tempo di attesa ed è stato annullato. La cassaforte è rimasta invariata.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>Il ripristino della cassaforte %1 è terminato dopo il tempo di attesa e non è stato possibile annullarlo. Il contenuto precedente della cassaforte si trova in %2.</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>La sincronizzazione della cassaforte %1 non si è interrotta in tempo.</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>Impossibile chiudere la cassaforte %1: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>La cassaforte viene rimessa al suo posto; al termine verrà visualizzato un avviso.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>Un ripristino precedente della cassaforte %1 è stato interrotto. È stato annullato: la cassaforte è com’era prima di quel ripristino. Avviare di nuovo questo ripristino.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>Un ripristino precedente della cassaforte %1 non è stato completato ed è stato lasciato invariato. Il contenuto precedente della cassaforte si trova in %2.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Completamento di un ripristino precedente</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>Un ripristino precedente non è ancora terminato. Chiudi la procedura guidata e avvia di nuovo questo ripristino tra qualche istante.</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>Questa cassaforte è sincronizzata con cartelle di un computer. Il ripristino tralascia ciò che ha registrato l&apos;ultima sincronizzazione, quindi la sincronizzazione successiva unirà la cassaforte e quelle cartelle: non eliminerà nulla e i file eliminati dopo il backup ricompariranno.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>Il ripristino della cassaforte %1 è terminato dopo il tempo di attesa, con la cassaforte ancora aperta, e non è stato annullato. Il contenuto precedente della cassaforte si trova in %2.</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>Per ora la cassaforte rimane come è stata ripristinata. Il ripristino verrà completato al prossimo sblocco delle casseforti.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selezionare un file da ripristinare:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modifica</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Ripristina </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>Impossibile leggere la versione precedente.</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>Impossibile scrivere il file della cassaforte.</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>Memoria insufficiente per ripristinare il file.</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>Impossibile salvare l&apos;indice della cassaforte: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 – Ripristina versione precedente</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisione %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>Impossibile ripristinare questa versione precedente: non è un file di questa cassaforte.</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>Impossibile ripristinare la versione precedente; il file è rimasto invariato.
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>Impossibile utilizzare la cartella temporanea %1, pertanto non è possibile aprire i file della cassaforte nei rispettivi programmi.</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>Conteggio delle modifiche da sincronizzare</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>Arresto delle analisi di sincronizzazione</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Recupero dell&apos;elenco dei file da sincronizzare...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>Arresto della sincronizzazione</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>Decrittografia degli elementi...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>Non è stato possibile consegnare alcuni elementi:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>Sblocco</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La password non è corretta. Riprovare.</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>Blocco dell&apos;accesso</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>È stato superato il numero massimo (10) di tentativi di accesso. Attendere 1 minuto prima di accedere di nuovo.</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>La cassaforte è stata aggiornata a un nuovo formato con sicurezza avanzata. Può essere aperta solo con questa versione di %1 o con versioni future. Se si utilizza questa cassaforte su altri dispositivi, su di essi deve essere installata la versione più recente di %1 o delle app per dispositivi mobili associate.</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>Impossibile copiare i file di chiave in %1 prima dell&apos;aggiornamento. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Verifica della password...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>L&apos;unità non ha risposto in tempo, pertanto le casseforti non sono state aperte. Controllare l&apos;unità e riprovare.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>Impossibile leggere il file di chiave %1.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>Impossibile scrivere il file di chiave %1.</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>Conversione dell&apos;elenco delle casseforti...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Errore durante la lettura del file dei file system (err=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>Impossibile scrivere l&apos;elenco delle casseforti %1.</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Aggiornamento della chiave della cassaforte...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>impossibile ottenere la chiave</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>impossibile leggere il file di indice</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>impossibile ottenere i metadati della chiave</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>impossibile impostare la chiave</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>Impossibile aggiornare la chiave della cassaforte in %1 (%2). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>Impossibile completare una modifica interrotta dei file di chiave: impossibile scrivere o leggere %1. Non è stato modificato nient&apos;altro.</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>La cassaforte nell&apos;unità flash non è presente. Crearne una nuova?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Completamento di un ripristino precedente</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>«%1»: un ripristino interrotto è stato annullato. La cassaforte è com’era prima di quel ripristino.</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>«%1»: un ripristino precedente non è stato completato ed è stato lasciato invariato. Il contenuto precedente della cassaforte si trova in %2.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle – Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle – Configurazione aggiornamenti</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Verifica ora la disponibilità di aggiornamenti</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Con quale frequenza verificare la disponibilità di aggiornamenti?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Ogni due settimane</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una volta al mese</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Verifica della disponibilità di aggiornamenti... Attendere</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> – Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Grazie per aver scelto %1
Versione in uso: %1 %2. Al momento non sono disponibili aggiornamenti.
Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>Verifica della disponibilità di aggiornamenti non riuscita:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>Il servizio di aggiornamento online non è configurato in questa build di Lockora.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>La cartella %1 non è vuota. Non è stato estratto nulla.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>Impossibile estrarre il pacchetto %1:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>File di programma estratto in %1</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Verifica della disponibilità di aggiornamenti... Attendere</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Verifica della disponibilità di aggiornamenti</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> – Nuova versione disponibile</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> – Configurazione aggiornamenti</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>Impossibile salvare l&apos;impostazione di aggiornamento in %1.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Download dell&apos;aggiornamento...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Download dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Aggiornamento dell&apos;applicazione non riuscito.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Verifica della firma del download non riuscita.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L&apos;applicazione installerà ora l&apos;aggiornamento e verrà riavviata.</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>Impossibile avviare l&apos;aggiornamento:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>Impossibile completare un aggiornamento interrotto: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>L&apos;aggiornamento alla versione %1 non è stato installato: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>Un aggiornamento interrotto alla versione %1 è stato completato.</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>Avviare di nuovo %1 per usare la nuova versione.</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1 è stato aggiornato alla versione %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>L&apos;aggiornamento alla versione %1 è stato installato, ma il programma sull&apos;unità indica la versione %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>L&apos;aggiornamento alla versione %1 è stato interrotto e non è stato installato.</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>Impossibile aggiornare %1 su questa unità: impossibile scrivere sull&apos;unità (potrebbe essere protetta da scrittura o montata in sola lettura).</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>il programma in esecuzione non è terminato</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>impossibile leggere il pacchetto di aggiornamento</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>il pacchetto di aggiornamento è danneggiato o incompleto</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>il pacchetto di aggiornamento sostituirebbe file che non fanno parte del programma</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>un file del programma sull&apos;unità non è un file normale</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>impossibile scrivere sull&apos;unità</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>l&apos;aggiornamento è stato interrotto</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>il motivo non è noto</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>Impossibile leggere l&apos;esito dell&apos;ultimo aggiornamento. %1 su questa unità è la versione %2.</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>l&apos;unità è piena</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>L&apos;indirizzo di aggiornamento %1 non è un indirizzo https di un file.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>La cartella temporanea %1 non è privata.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossibile salvare il file %1: %2.</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>Il download è stato reindirizzato a %1: reindirizzamento rifiutato.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>Impossibile rendere eseguibile %1.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>Impossibile avviare %1.</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>Il download supera %1 MiB ed è stato interrotto.</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>Il pacchetto di aggiornamento non indica la propria versione.</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>Il pacchetto di aggiornamento è la versione %1 anziché la versione offerta %2.</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>Il pacchetto di aggiornamento (versione %1) non è più recente di questo programma (versione %2).</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>Il pacchetto di aggiornamento non ha un file di firma: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>Impossibile decomprimere il pacchetto di aggiornamento: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>Il file %1 nel pacchetto di aggiornamento non è firmato con la chiave considerata attendibile da questo programma.</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>Questa build di Lockora non ha alcuna chiave per verificare i pacchetti di aggiornamento.</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>Il pacchetto di aggiornamento non ha un file di firma.</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>Il file di firma del pacchetto di aggiornamento non contiene alcuna firma.</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>Il pacchetto di aggiornamento è incompleto: termina all&apos;interno di un record.</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>Il pacchetto di aggiornamento non è firmato con la chiave considerata attendibile da questo programma oppure è stato modificato.</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>Impossibile leggere il pacchetto di aggiornamento per verificarne la firma.</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>Impossibile salvare il pacchetto di aggiornamento.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Impossibile decomprimere il pacchetto di aggiornamento.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Avvia ora la sincronizzazione dei file.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>%n file da sincronizzare.</numerusform>
            <numerusform>%n file da sincronizzare.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Selezionare una cartella di destinazione:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossibile aprire il file %1 in lettura
Errore: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossibile aprire il file %1 in scrittura
Errore: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>Nessun errore.</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Errore generico.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Il nome file contiene caratteri non consentiti su tutte le piattaforme e non può essere copiato.</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>Il file esiste già.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossibile crittografare il file selezionato. Ciò potrebbe dipendere da una limitazione del file system dell&apos;unità flash USB oppure l&apos;unità è piena.</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>Impossibile copiare il file.</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>Elemento non trovato.</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>La directory di destinazione non esiste.</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>Puntatore non valido.</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>La cassaforte è protetta da scrittura.</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>Chiave errata.</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>L&apos;elemento è bloccato da un altro thread.</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>Impossibile scrivere i dati su disco.</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>Impossibile leggere i dati dal disco.</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>Azione annullata.</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>Cassaforte non trovata.</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>Errore di crittografia.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>Il file è stato modificato durante l&apos;aggiunta.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>L&apos;unità di %1 è piena: sono disponibili %2.</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>L&apos;unità di %1 è piena.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>L&apos;unità di %1 è piena: sono necessari almeno %2 di spazio libero su tale unità e ne sono disponibili %3.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>L&apos;unità di %1 è piena: sono necessari almeno %2 di spazio libero su tale unità.</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>Il file system dell&apos;unità di destinazione non può contenere un file così grande (4 GiB o più).</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Il file [%1] non è valido e non può essere aperto né decrittografato. È danneggiato, è stato manomesso oppure appartiene a un&apos;altra licenza.
È possibile eliminare il riferimento al file oppure verificare che l&apos;unità sia collegata e riprovare.</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>impossibile aprire il file %1</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>Le cartelle non possono essere annidate per più di %n livello.</numerusform>
            <numerusform>Le cartelle non possono essere annidate per più di %n livelli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>Aggiornamento delle informazioni sulla cartella</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Crittografia in corso...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tempo stimato al completamento:</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>Sincronizzazione arrestata: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Avvio...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>Sincronizzazione annullata.</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>La cassaforte non è aperta.</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>Impossibile leggere l&apos;elenco degli abbinamenti di sincronizzazione.</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Nessun abbinamento di sincronizzazione definito.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Operazione completata</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>Nessun abbinamento di sincronizzazione per questo computer.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>Impossibile leggere la cartella della cassaforte %1.</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Avvio della sincronizzazione su %1: %2 con %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Impossibile leggere il file di stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Sincronizzazione non riuscita: l&apos;abbinamento non esiste</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 ignorato: non è un file né una cartella</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>%1 ignorato: un altro elemento differisce solo per maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>Impossibile creare la cartella %1 nella cassaforte</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>%1 ignorato: la posizione nel computer non è una cartella normale</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Copia di %1 dalla cassaforte al disco: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>Impossibile copiare %1 nel computer: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Copia di %1 dal disco alla cassaforte: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>Impossibile copiare %1 nella cassaforte: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>Impossibile salvare l&apos;indice della cassaforte (errore %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Impossibile scrivere il file di stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Avvio dell&apos;analisi su %1: %2 con %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 è stato modificato durante la sincronizzazione; viene lasciato per la prossima esecuzione</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>Sincronizzazione non riuscita: impossibile leggere la cartella %1 (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>Sincronizzazione non riuscita: in %1 è montata un&apos;altra unità</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>La cartella %1 è già sincronizzata con la cassaforte %2.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>La cartella %1 contiene %2 o si trova al suo interno, e tale cartella è già sincronizzata con la cassaforte %3.</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Avanzamento sincronizzazione:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> – Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Sincronizzazione della cassaforte %1 di %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Nessun elemento sincronizzato</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronizzazione completata.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Riparazione completata.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> – Verifica eliminazione file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Non eliminare</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Ricorda la scelta e non chiedere più</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>%1 ignorato: non si trova più nella cassaforte</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 ignorato: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>Cartella %1 mantenuta nella cassaforte: non è vuota</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>Elimina dalla cassaforte: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>Impossibile eliminare %1 dalla cassaforte</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>Non eliminare dalla cassaforte: %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>%1 ignorato: non si trova più nel computer</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 ignorato: non è un file né una cartella</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>Cartella %1 mantenuta nel computer: non è vuota</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>Elimina dal disco: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>Impossibile eliminare %1 dal computer</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>Non eliminare dal disco: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Operazione completata</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>La sincronizzazione non è stata completata. Il registro di avanzamento ne indica il motivo.</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>La cartella indicata di seguito verrà eliminata definitivamente dalla cassaforte. Continuare?
Se si continua, non sarà possibile recuperare questa cartella.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Il file indicato di seguito verrà eliminato definitivamente dalla cassaforte. Continuare?
Se si continua, non sarà possibile recuperare questo file.

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>La cartella indicata di seguito verrà eliminata definitivamente dal computer. Continuare?
Se si continua, non sarà possibile recuperare questa cartella.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Il file indicato di seguito verrà eliminato definitivamente dal computer. Continuare?
Se si continua, non sarà possibile recuperare questo file.

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>Sincronizzazione annullata: le eliminazioni rimanenti non sono state eseguite.</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>Riparazione terminata.</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>Avvio della riparazione del file di indice</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>La cassaforte non è aperta.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Operazione completata</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>Un elemento è stato rimosso dalla cassaforte perché mancava il relativo file di dati:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>%n elemento è stato rimosso dalla cassaforte perché mancava il relativo file di dati:</numerusform>
            <numerusform>%n elementi sono stati rimossi dalla cassaforte perché mancavano i relativi file di dati:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>Rimosso %1: manca il relativo file di dati</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Salvataggio dei file aperti nelle rispettive casseforti...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>La cassaforte “%1” resta aperta: un file aperto è ancora in fase di salvataggio al suo interno.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>Impossibile continuare con %1 perché l&apos;unità USB in uso è stata rimossa. Fare clic su OK per uscire da %1</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>La copia è stata annullata.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>Un ripristino precedente di questa cassaforte è stato interrotto. Verrà annullato al prossimo sblocco delle casseforti: bloccarle, sbloccarle e ripetere il ripristino. Il contenuto precedente della cassaforte si trova in %1.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>Un ripristino precedente di questa cassaforte non è stato completato e le relative cartelle sono state lasciate invariate. Il contenuto precedente della cassaforte si trova in %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>Impossibile preparare il ripristino accanto a %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Impossibile scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>Spazio libero insufficiente per ripristinare questo backup: sono necessari %1, disponibili %2.</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>Impossibile scrivere il file di chiave della cassaforte ripristinata.</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>Impossibile aprire l&apos;indice della cassaforte di questo backup con la relativa chiave.</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>Impossibile scrivere su disco la cassaforte ripristinata.</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>La copia ripristinata della cassaforte non è pronta.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>Impossibile sostituire la cartella della cassaforte %1.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>Impossibile rimettere al suo posto la cartella della cassaforte %1: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>Impossibile sostituire la cartella della cassaforte %1: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>Impossibile rimettere al suo posto la cartella della cassaforte %1: il relativo record di ripristino non esiste più.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>Impossibile rimettere al suo posto la cartella della cassaforte %1: nel frattempo è iniziato un altro ripristino della stessa.</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>La cassaforte ripristinata non si trova al suo posto.</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>Impossibile registrare il ripristino di %1.</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome cartella:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Percorso completo:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio di archiviazione totale:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Imposta password cassaforte</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Ripara cassaforte</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo di crittografia:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio di archiviazione totale:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Percorso fisico completo:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versione cassaforte:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Abbinamenti di sincronizzazione:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Cartella locale</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Cartella della cassaforte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>La cartella %1 contiene la cartella delle impostazioni del programma o si trova al suo interno e non può essere sincronizzata.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>La cartella %1 contiene una cassaforte o si trova al suo interno e non può essere sincronizzata.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Scegliere una cartella da sincronizzare:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>La cartella %1 è già sincronizzata con questa cassaforte.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Impossibile aggiungere l&apos;abbinamento di sincronizzazione: non è possibile %1 l&apos;elenco degli abbinamenti della cassaforte.</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leggere</translation>
    </message>
    <message>
        <source>written</source>
        <translation>scrivere</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>Questo abbinamento di sincronizzazione non è più presente nell&apos;elenco della cassaforte.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Impossibile rimuovere l&apos;abbinamento di sincronizzazione: non è possibile %1 l&apos;elenco degli abbinamenti della cassaforte.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Immettere una nuova password per crittografare la chiave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprovare e immettere una password</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>Impossibile salvare la password della cassaforte: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Aggiornare la cassaforte alla versione più recente?</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>La cassaforte non è stata aggiornata: impossibile leggere la cartella %1.</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>La cassaforte non è stata aggiornata: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Avanzamento riparazione</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>impossibile leggere la cartella %1</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>La cassaforte non è stata riparata: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>Salvataggio della password della cassaforte</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>Aggiornamento della cassaforte</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Riparazione della cassaforte</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>La riparazione della cassaforte “%1” non fa progressi da un po&apos;; l&apos;unità potrebbe non rispondere. Le è stato chiesto di fermarsi e terminerà quando l&apos;unità risponderà; verrà comunicato come è terminata.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>La riparazione della cassaforte “%1” è terminata.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>La riparazione della cassaforte “%1” si è fermata prima della fine; ciò che aveva già fatto è salvato. Riparare di nuovo la cassaforte per completarla.</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>Aggiunta dell&apos;abbinamento di sincronizzazione</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Immettere l&apos;indirizzo e-mail:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Immettere la password:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Per reimpostare la password, fare clic sul collegamento seguente</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Reimposta password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>La password o l&apos;indirizzo e-mail non sono corretti. Riprovare.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>La password o l&apos;indirizzo e-mail sono vuoti. Riprovare.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>Il servizio di accesso al cloud non è raggiungibile. Verificare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Superato il numero massimo di tentativi. Attendere 1 minuto e riprovare.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>La password o l&apos;indirizzo e-mail non sono corretti. Riprovare.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>Il servizio di accesso al cloud non è configurato in questa build di Lockora.</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Codice di risposta errato.</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuti</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>Benvenuti in Lockora!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Con questo prodotto è possibile proteggere con una password documenti, foto e altri file importanti. È inoltre possibile eseguire il backup dei dati con l&apos;utilità di backup inclusa.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Leggere attentamente il seguente contratto di licenza</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>Ho letto e accetto il contratto di licenza</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Ho letto e accetto il contratto di licenza e la </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>dichiarazione sulla privacy</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protezione dei dati</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 modi per proteggere i file</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Trascinare i file nella schermata principale</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copiare e incollare i file nella schermata principale</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Fare clic sul pulsante “Aggiungi file” per cercare e aggiungere file</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Usare “Backup dati” per proteggere i dati dalla perdita</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
</TS>
