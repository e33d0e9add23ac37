<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can not move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Yes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilesController</name>
    <message>
        <source>Listing the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can not move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The support page %1 cannot be opened in a web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Sprache wählen]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mein Tresor</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Yes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Please download the latest beta from our download page and verify
if the problem is still in the latest beta. The download link for
beta releases is at the bottom of the download page.

Problem data:
Filename: %1 (%2)
Function: %3 condition %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished">Anmelden</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
