<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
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
    <name>LocalDirTreeView</name>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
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
        <source>%1 cannot run on this device: its cloud account sign-in is not available in this version.</source>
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
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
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
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypting...</source>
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
        <source>The %1 can not extract some of the selected items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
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
        <source>Selected files are extracted to: [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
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
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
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
        <source>No index file was found for this vault. Please run repair!</source>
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
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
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
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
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
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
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
    <message>
        <source>The application can not rename a file</source>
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
        <source>These files could not be moved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation type="unfinished"></translation>
    </message>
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
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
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
        <source>The password was not changed: %1 cannot be written, and the vault&apos;s key chain could not be put back. Your current password still opens the drive; change the password again once the drive can be written.</source>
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
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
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
        <source>The key file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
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
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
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
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Dil seçin]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Parolanızı girin</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Parolanızı mı unuttunuz?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Kasam</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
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
        <translation>Tamam</translation>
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
    <name>Utils</name>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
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
        <source>&lt;h3&gt;Lockora End User License Agreement&lt;/h3&gt;&lt;p&gt;Lockora keeps your files in encrypted vaults on your flash drive. By using it you agree to the following terms.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;You may use Lockora on flash drives that you own or are allowed to use.&lt;/li&gt;&lt;li&gt;Your password is never stored and cannot be recovered by anyone. Files in a vault whose password is lost cannot be opened again. Keep a backup of your data.&lt;/li&gt;&lt;li&gt;Lockora is provided as it is, without any warranty. To the extent the law allows, the makers of Lockora are not liable for lost data or other damage arising from its use.&lt;/li&gt;&lt;li&gt;You may not reverse engineer, resell or redistribute Lockora except where the law expressly allows it.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Program terms&lt;/h3&gt;&lt;p&gt;The Lockora program is licensed, not sold, for use with the flash drive it came with. Updates offered by the program are covered by these terms unless they come with terms of their own.&lt;/p&gt;</source>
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
