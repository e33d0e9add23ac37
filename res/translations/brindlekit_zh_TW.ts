<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ - 關於</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>隱私權聲明</translation>
    </message>
    <message>
        <source>License</source>
        <translation>授權</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>協力廠商軟體</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>無法讀取資料夾 %1。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>無法讀取檔案 %1。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>記憶體不足，無法複製 %1。</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>已取消複製。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>無法寫入檔案 %1：%2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>亂數產生器發生錯誤。</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>無法將保存庫金鑰儲存在備份中。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>無法將備份寫入磁碟。</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>您的保存庫中沒有任何資料，因此沒有可備份的內容。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保存庫 %1 不存在。</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>正在儲存保存庫「%1」</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>無法儲存保存庫，因此未進行備份：%1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在備份...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>正在備份保存庫「%1」</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>正在計算保存庫「%1」的大小</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>正在移除舊的備份</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>備份已順利完成。</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>已取消備份。未建立任何備份。</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>正在儲存保存庫，未建立備份。請再試一次。</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>無法建立備份：%1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>備份位置中沒有任何備份檔案</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>正在還原保存庫</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>正在還原先前的版本</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>無法寫入保存庫清單。</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>建立密碼</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>建立您的密碼：</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>確認您的密碼：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示：(選用)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密碼提示應該能讓您想起密碼，但對其他人來說又足夠模糊。&lt;/p&gt;&lt;p&gt;範例：密碼 &lt;b&gt;Blue#Harbour1987&lt;/b&gt; 的提示可以是 &lt;b&gt;第一艘船，我們相遇的那年&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用超過 6 個字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大寫和小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用數字和英數字元</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>無法複製、剪下或拖曳「%1」：其名稱包含 &quot;|&quot;。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>輸入您目前的密碼：</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>輸入您的新密碼：</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>再次輸入您的新密碼：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示：(選用)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密碼提示應該能讓您想起密碼，但對其他人來說又足夠模糊。&lt;/p&gt;&lt;p&gt;範例：密碼 &lt;b&gt;Blue#Harbour1987&lt;/b&gt; 的提示可以是 &lt;b&gt;第一艘船，我們相遇的那年&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用超過 6 個字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大寫和小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用數字和英數字元</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在處理項目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在複製項目...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1「%2」到「%3」！</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>無法移動</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有相同名稱的項目。要取代它嗎？</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部皆是</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>無法移動</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>無法複製</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>正在為其他程式解密項目</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>確定要刪除此檔案嗎？</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不要再詢問這個問題。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>正在儲存保存庫清單</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>磁碟機未及時回應；作業會在背景繼續進行。</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>正在載入保存庫「%1」</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>正在儲存保存庫「%1」</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>無法儲存保存庫 %1；您的變更會保留到可以儲存為止。錯誤：%2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>無法將保存庫清單儲存至 %1。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>無法載入此保存庫，它可能位於另一部電腦上，或原始保存庫檔案已被手動移除。錯誤：%1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>檔案命令</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>正在等待處理中的檔案</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>磁碟機未及時回應，因此未開啟保存庫。請檢查磁碟機，然後再試一次。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 已有使用您指定名稱的保存庫。請指定其他保存庫名稱，然後再試一次。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 已有相同名稱的保存庫。
請輸入新的名稱</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>無法新增此保存庫。錯誤：%1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> - 使用者登入</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>正在登入雲端帳戶</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>正在連線至雲端帳戶</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>此保存庫的密碼不正確。要再試一次嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>正在檢查保存庫金鑰...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>請再試一次</translation>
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
        <translation>正在列出檔案</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 既不是資料夾也不是檔案。此應用程式只能加密資料夾或檔案。請再試一次。</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>已略過下列連結：
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>隱藏的檔案和資料夾不會加入保存庫。已排除：%1 個，位於：
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>正在檢視檔案</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>檔名 %1 包含並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>無法加密選取的檔案。這可能是因為 USB 隨身碟檔案系統的限制，或磁碟機已滿。</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>無法在此處新增檔案。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 選取要加密的檔案</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選取的檔案已擷取至：[%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>正在列出項目</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 無法擷取部分選取的項目。</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>檔名 %1 包含並非所有平台都允許的字元，無法複製。</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>正在準備資料夾</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 無法在您指定的路徑上建立資料夾。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>資料夾中已有檔案「%1」。要取代現有的檔案嗎？</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>請選擇要將檔案擷取至哪個資料夾：</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>無法將資料夾 %1 複製到其本身之中。</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>正在移動檔案...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>無法移動下列檔案：</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>無法複製下列檔案：</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>正在以對應的程式開啟檔案</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>%1 的程式尚未啟動。程式啟動後就會開啟該檔案。</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>正在將已開啟的檔案存回其保存庫...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>%1 的變更尚未存入保存庫，因此不會再次開啟該檔案：目前開啟的複本保有這些變更。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>無法使用暫存資料夾 %1，因此無法在對應的程式中開啟保存庫檔案。</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>無法將檔案 %1 解密至暫存資料夾。</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>找不到可開啟此類型檔案的編輯器，因此應用程式無法開啟它。</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>檔案 [%1] 無效，無法開啟或解密。</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 中已有檔案「%2」。要取代現有的檔案嗎？</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>正在將已開啟的檔案存回其保存庫...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 仍在其程式中開啟。此後在該程式中儲存的變更不會存入保存庫；鎖定或結束時，系統會詢問您是否要將該檔案放回保存庫。</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 已不在其保存庫中，因此在其程式中儲存的變更未存入。鎖定或結束時，系統會詢問您是否要將該檔案放回保存庫。</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>無法新增所有檔案。</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>檔案 %1 在新增期間發生變更，因此未存入。請在該檔案不再變更後重新新增。</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>無法擷取該檔案。</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>偵測到舊版本的保存庫。
請前往 Lockora 網站查看升級說明。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>無法將資料夾 %1 重新命名為 %2。請確認您的隨身碟未受防寫保護。</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>無法寫入 %1。請確認您的隨身碟未受防寫保護。</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - 使用者授權合約</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 建立密碼</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>隨身碟上已有保存庫，%1 無法繼續。請將其移除，然後再試一次。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>此保存庫的密碼不正確。要再試一次嗎？</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>輸入密碼以解除鎖定保存庫：</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>正在升級保存庫的金鑰...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>找不到此保存庫的索引檔案。請執行修復！</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>隨身碟上已有保存庫。要使用該保存庫嗎？</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保存庫結構。此程式無法繼續。</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>請確認您的隨身碟已格式化，且未受防寫保護。</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>無法將設定寫入 %1。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用方式</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>找不到檔案 %1</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>無法建立目的地資料夾 %1：它不是資料夾</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>無法建立目的地資料夾 %1</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>無法開啟來源檔案 %1</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>套件在記錄中間結束</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>記錄路徑已損毀</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>已拒絕記錄路徑「%1」</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>%1 的記錄資料已損毀</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>連結記錄 %1 已損毀</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>已拒絕記錄路徑「%1」：%2 不是資料夾</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>記錄 %1 宣告的大小為 %2 位元組</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>無法開啟輸出檔案 %1：檔案已存在</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>無法開啟輸出檔案 %1：%2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>寫入 %1 時發生錯誤</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>資料解壓縮 (inflate) 失敗</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>記錄 %1 已損毀：其資料提前結束</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>記錄 %1 已損毀</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>記錄 %1 解壓縮後超過其宣告的大小</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>記錄 %1 解壓縮後為 %2 位元組，而不是 %3 位元組</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>正在等待使用中的項目...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>與遠端伺服器的連線逾時</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>伺服器的憑證不受信任。</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 已不在保存庫中。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>名稱 %1 太長，無法在此處作為檔名。</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>無法解密 %1：%2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 既不是檔案也不是資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>檔名 %1 包含並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>資料夾 %1 包含並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>無法在此處建立資料夾。</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>請輸入新資料夾的名稱：</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已有使用您指定名稱的資料夾。請指定其他資料夾名稱，然後再試一次。</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>請輸入新的名稱：</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>副檔名將會變更。確定要重新命名嗎？</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已有使用您指定名稱的項目。請再試一次。</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>無法將保存庫清單儲存至 %1。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您已選擇刪除名為 [%1] 的保存庫。此保存庫中的所有檔案也會一併刪除。要繼續嗎？</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>正在移除保存庫的檔案</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>無法從 %2 移除保存庫 %1 的部分檔案。</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>授權</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>協力廠商軟體</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora 是自由軟體：您可以依據自由軟體基金會所發布的 GNU 通用公共授權條款第 3 版，或 (依您的選擇) 任何更新的版本，重新散布及/或修改本軟體。&lt;/p&gt;&lt;p&gt;散布 Lockora 是希望它能有所用處，但不提供任何擔保；亦不含適售性或特定目的適用性的默示擔保。詳細資訊請參閱下方的 GNU 通用公共授權條款。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt 依據下方所列的 GNU 較寬鬆通用公共授權條款第 3 版 (LGPL-3.0) 使用；其原始碼可從 &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; 及您系統的套件來源取得。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL 依據下方所列的 Apache License 2.0 授權；其原始碼可從 &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt; 取得。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora 使用下列軟體建置。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;LGPL-3.0 以下列授權為基礎：&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>此電腦上沒有可開啟該頁面的網頁瀏覽器。頁面網址為：
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>請輸入新資料夾的名稱：</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>無法建立「%1」資料夾</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>請輸入新的名稱：</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已有使用您指定名稱的項目。請再試一次。</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>應用程式無法重新命名檔案</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>正在停止執行中的命令...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 未及時停止。保存庫會保持開啟；請在其結束後再次鎖定。</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>搜尋索引的建立未及時停止。保存庫會保持開啟；請在其結束後再次鎖定。</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>正在將已開啟的檔案存回其保存庫...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>已開啟的檔案仍在存回其保存庫。保存庫會保持開啟；請在其結束後再次鎖定。</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>無法將 %1 的變更存入保存庫。保存庫會保持開啟以免變更遺失：請再次儲存該檔案，或在其他位置保留一份複本。</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>正在詢問已開啟的檔案</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1 在離開其保存庫後已變更，但沒有開啟的保存庫可以接收它。要捨棄這些變更嗎？</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> 捨棄 </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> 保留 </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1 在離開其保存庫後已變更。要將其作為新檔案放回 %2，還是捨棄這些變更？</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> 放回 </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>正在將已開啟的檔案放回其保存庫...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>已啟用記錄。記錄檔會建立在此處：
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>正在開啟網頁</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在執行中。</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>此應用程式正在 Qarro Charger 上執行，處於唯讀模式。</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有相同名稱的檔案。要取代它嗎？</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1「%2」到「%3」！</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>無法移動</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>無法複製</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在複製項目...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>下列項目已不在複製或剪下時的位置，已略過：
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>無法移動</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>下列項目已不在原來的位置，未移動：
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>此應用程式正在 Pellmor 裝置上執行，處於唯讀模式。</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 選項</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 關於</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>密碼未變更：無法讀取 %1 (err=%2)。</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>密碼未變更：無法寫入 %1 (err=%2)。您目前的密碼仍可開啟此磁碟機。</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 變更密碼</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>輸入的目前密碼無效。請再試一次。</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>您的密碼已變更，但無法寫入設定檔 %1：未儲存密碼提示和變更日期。</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>請選取要變更密碼的保存庫。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密碼提示</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密碼已到期。建議您經常變更密碼，以確保最高的安全性。要立即變更嗎？</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>正在等待使用中的資料夾</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>檔案監看錯誤</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>無法寫入磁碟機：%1 處於唯讀模式。</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>密碼未變更：無法寫入 %1，且舊的金鑰檔案尚未全部放回原處。您目前的密碼仍可開啟此磁碟機；舊檔案會在下次解除鎖定磁碟機時放回原處。</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>正在變更密碼...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>由於磁碟機寫入速度較慢，變更密碼所需的時間比預期長。完成後即可再次使用視窗。</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>仍在建立搜尋索引：搜尋可能還無法找到所有項目。</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>正在停止建立搜尋索引...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>正在建立搜尋索引...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>設定資料夾 %1 已損毀：它是指向其他位置的連結。未寫入任何內容。</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>無法寫入磁碟機 %1 (可能受防寫保護或以唯讀方式掛接)，因此無法在其上設定 %2。</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>無法寫入磁碟機 %1 (可能受防寫保護或以唯讀方式掛接)。%2 會以唯讀模式執行：您可以開啟及擷取檔案，但無法變更磁碟機上的任何內容。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[選取語言]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>輸入您的密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>我的保存庫</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主要工具列</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>取得線上支援...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>將檔案儲存至</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移至資料夾...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>顯示先前的版本</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>備份資料</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>還原資料</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>選項...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>新增同步對象</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同步狀態</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>備份保存庫</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在此新增保存庫</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此新增檔案或建立資料夾</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部皆是</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>刪除檔案參照</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>我的受保護檔案</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (已使用 %1%)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>請等候搜尋索引建立完成...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 確認刪除檔案</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB 隨身碟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>目前的項目名稱無效。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名稱重複。</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>此保存庫處於唯讀模式。</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1，保存庫保護：%2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>磁碟可用空間 %1，共 %2 (已使用 %3%)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>無法載入此保存庫，它可能位於另一部電腦上，或原始保存庫檔案已被手動移除。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>無法載入此保存庫，它可能位於另一部電腦上，或原始保存庫檔案已被手動移除。錯誤：%1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>找不到可開啟此類型檔案的編輯器，因此應用程式無法開啟它。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>無法讀取資料夾 %1：其索引檔案已損毀。其中的檔案仍保留在磁碟機上，修復保存庫即可將其復原。</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>歡迎使用新裝置精靈。

這個精靈會引導您完成設定新的獨立隨身碟的程序。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>請從下方清單中選取 USB 磁碟機 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬體識別碼</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Brindle 正在下載並複製資料，讓您的 USB 隨身碟成為可攜式裝置。此程序可能需要幾分鐘</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下載安裝檔案</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在將資料複製到隨身碟</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>裝置設定成功！

您現在可以關閉此精靈並移除裝置。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - 新的隨身碟</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>磁碟機 %1 上已有保存庫。為避免遺失其中的任何內容，不會重新設定此磁碟機。</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>磁碟機 %1 已不存在，或現在已有保存庫。未寫入任何內容。</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>下載的套件中不含 %1。未寫入磁碟機任何內容。</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>無法讀取程式 %1。未寫入磁碟機任何內容。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保存庫結構。此程式無法繼續。</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>無法寫入 %1。請確認隨身碟未受防寫保護。</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>無法儲存此磁碟機的保存庫清單。</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>無法排清隨身碟 %1 的緩衝資料。</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>正在設定新的隨身碟</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>安裝失敗。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下載的簽章驗證失敗。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密碼到期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>到期天數：</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 停用逾時</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>應用程式逾時</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>逾時分鐘數：</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>刪除檔案時確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>還原為預設值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>慣用的加密方法：</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位元</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位元</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 位元</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 位元</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>掛接選項</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>掛接位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>我的最愛資料夾</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>磁碟機代號</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>備份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>啟用自動備份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留的備份數：</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>備份選項</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>備份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Application Data</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文件</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>啟用個別保存庫密碼選項</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>啟用此選項後，使用者可以變更個別保存庫的密碼。</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>重設記住的密碼</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>此按鈕會清除登入畫面上提供的已記住密碼</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動啟動</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>選取後，每次登入時都會啟動應用程式</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>您必須重新啟動應用程式，這些變更才會生效</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>密碼不相符</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>密碼提示不能與密碼相同</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>密碼提示不能包含密碼</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>請使用英文字元</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>此應用程式執行期間發生問題。
請按一下 [確定] 回報此問題，或按一下 [取消] 結束。

如果您經常遇到相同的問題，並且可以告訴我們
如何重現，請聯絡 </translation>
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
請從我們的下載頁面下載最新的 Beta 版，並確認
問題在最新的 Beta 版中是否仍然存在。Beta 版的
下載連結位於下載頁面的底部。

問題資料：
檔名：%1 (%2)
函式：%3 條件 %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>發生問題</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>正在傳送報告...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>傳送報告</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>報告已成功傳送！</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>傳送報告時發生錯誤！
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>此 Lockora 組建未設定問題回報服務。報告未傳送。</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>無法將資料夾 %1 排清至磁碟機。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>無法讀取檔案 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>無法寫入檔案 %1：%2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> - 保存庫內容</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 資料夾內容</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>正在修復保存庫</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>載入保存庫</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>可以存取保存庫的位置，但無法載入保存庫。要嘗試修復保存庫嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保存庫已損毀！</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>偵測到保存庫損毀。要立即嘗試修復保存庫嗎？</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>立即修復</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>稍後修復</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>移除孤立的檔案</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>取消復原(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>正在啟動...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部皆是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部皆否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>取消復原(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>複製連結位置(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;歡迎使用還原精靈。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;這個精靈會引導您完成從先前的備份還原目前資料的程序。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>請選擇要從備份檔案還原的位置，然後按一下 [下一步] 繼續。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請選取要還原的備份，然後按一下 [下一步] 繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;無法使用所選備份的加密金鑰。&lt;/p&gt;&lt;p&gt;備份中有一份金鑰的複本，但受密碼保護。&lt;/p&gt;&lt;p&gt;請輸入建立備份時所使用的密碼，然後按一下 [下一步] 繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密碼：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您輸入的密碼不正確。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請返回並再試一次。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按一下 [還原] 後，所選保存庫中的所有資料都會被備份中的資料取代。&lt;/p&gt;&lt;p&gt;如果在繼續之前需要進行任何變更，請按一下 [上一步]。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在還原備份資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;沒有其他可用的備份檔案。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;資料已成功還原！&lt;br/&gt;&lt;/p&gt;&lt;p&gt;您現在可以關閉此精靈並存取還原的資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 還原精靈</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>選取要還原的保存庫</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>其他未列出的保存庫</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>正在檢查備份的金鑰</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>您要還原的保存庫是手機的備份嗎？</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>正在檢查密碼</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>複製作業正在進行中。請等候其完成，然後再執行還原程序。</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>保存庫 %1 已不在此磁碟機上。</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>已還原的保存庫</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>沒有可將此保存庫還原到的磁碟機。</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>正在將已還原的保存庫放到定位</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>已停止還原。</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>無法讀取已還原保存庫的版本檔案。</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>無法開啟已還原的保存庫：%1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>正在寫入保存庫清單</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>無法寫入保存庫清單。重新啟動後，已還原的保存庫可能會遺失。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保存庫結構。此程式無法繼續。</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>正在將保存庫放回原處</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>無法再次開啟保存庫 %1。</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>無法還原保存庫。保存庫維持原狀。
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>正在還原保存庫</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>正在開啟已還原的保存庫</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>正在列出備份</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>此備份中的保存庫名為「%1」，此名稱不能作為保存庫名稱。無法將其還原為新的保存庫。</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>保存庫先前的內容位於 %1。</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>無法還原保存庫。
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>保存庫 %1 的還原在等待時間過後才結束，已被復原。保存庫維持原狀。</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>保存庫 %1 的還原在等待時間過後才結束，無法復原。保存庫先前的內容位於 %2。</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>保存庫 %1 的同步未能及時停止。</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>無法關閉保存庫 %1：%2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>正在將保存庫放回原處；完成後會通知您。</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>保存庫 %1 先前的一次還原已中斷。該次還原已復原：保存庫已回到該次還原之前的狀態。請重新開始此次還原。</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>保存庫 %1 先前的一次還原未完成，維持原狀。保存庫先前的內容位於 %2。</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>正在處理先前的一次還原</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>先前的一次還原仍在結束中。請關閉精靈，稍後再重新開始這次還原。</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>此保存庫與一部電腦上的資料夾同步。還原會略過上次同步所記錄的內容，因此下次同步時會合併保存庫與這些資料夾：不會刪除任何內容，而自備份以來刪除的檔案會重新出現。</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>保存庫 %1 的還原在等待時間過後才結束，保存庫仍為開啟狀態，此次還原未被復原。保存庫先前的內容位於 %2。</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>保存庫暫時保持還原後的狀態。下次解除鎖定保存庫時將完成此次還原。</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>請從下方選取要還原的檔案：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>還原 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>無法讀取先前的版本。</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>無法寫入保存庫的檔案。</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>記憶體不足，無法還原檔案。</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>無法儲存保存庫的索引：%1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 - 還原先前的版本</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (修訂版 %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>無法還原此先前的版本：它不是此保存庫的檔案。</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>無法還原先前的版本；檔案維持原狀。
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>無法使用暫存資料夾 %1，因此無法在對應的程式中開啟保存庫檔案。</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>正在計算要同步的變更</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>正在停止同步掃描</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>正在取得要同步的檔案清單...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>正在停止同步</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>正在解密項目...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>部分項目無法移交：</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>正在解除鎖定</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>您的密碼不正確。請再試一次。</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>正在封鎖登入</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超過登入嘗試次數上限 (10 次)。必須等待 1 分鐘才能再次嘗試登入。</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>您的保存庫已升級為安全性更高的新格式。只有此版本或更新版本的 %1 才能開啟它。如果您在其他裝置上使用此保存庫，這些裝置必須執行最新版本的 %1 或隨附的行動應用程式。</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>升級前無法將金鑰檔案複製到 %1。未進行任何變更。</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>正在檢查密碼...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>磁碟機未及時回應，因此未開啟保存庫。請檢查磁碟機，然後再試一次。</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>無法讀取金鑰檔案 %1。</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>無法寫入金鑰檔案 %1。</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>正在轉換保存庫清單...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>讀取檔案系統檔案失敗 (err=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>無法寫入保存庫清單 %1。</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>正在升級保存庫的金鑰...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>無法取得金鑰</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>無法讀取索引檔案</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>無法取得金鑰中繼資料</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>無法設定金鑰</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>無法升級 %1 中保存庫的金鑰 (%2)。未進行任何變更。</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>無法完成中斷的金鑰檔案變更：無法寫入或讀取 %1。未進行其他任何變更。</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>您隨身碟上的保存庫遺失，要建立新的保存庫嗎？</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保存庫結構。此程式無法繼續。</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>正在處理先前的一次還原</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>「%1」：已復原一次中斷的還原。保存庫已回到該次還原之前的狀態。</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>「%1」：先前的一次還原未完成，維持原狀。保存庫先前的內容位於 %2。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle - 有新版本可用</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle - 更新設定</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您要多久檢查一次更新？</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每週一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每兩週一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在檢查更新... 請稍候</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>感謝您使用 %1
您目前使用的是 %1 %2。目前沒有可用的更新。
請稍後再試。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>檢查更新失敗：
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>此 Lockora 組建未設定線上更新服務。</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>資料夾 %1 不是空的。未解壓縮任何內容。</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>無法解壓縮套件 %1：
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>二進位檔案已解壓縮至 %1</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在檢查更新... 請稍候</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>正在檢查更新</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新設定</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>無法將更新設定儲存至 %1。</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下載更新...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>應用程式更新失敗。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下載的簽章驗證失敗。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>應用程式現在會套用更新並重新啟動。</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>無法啟動更新：
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>無法完成已中斷的更新: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>未安裝版本 %1 的更新: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>已完成中斷的版本 %1 更新。</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>請重新啟動 %1 以使用新版本。</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1 已更新至版本 %2。</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>已安裝版本 %1 的更新，但磁碟機上的程式回報的版本為 %2。</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>版本 %1 的更新已中斷，未安裝。</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>無法在此磁碟機上更新 %1: 無法寫入磁碟機 (可能受防寫保護或以唯讀方式掛接)。</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>執行中的程式未結束</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>無法讀取更新套件</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>更新套件已損毀或不完整</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>更新套件會取代不屬於本程式的檔案</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>磁碟機上的某個程式檔案不是一般檔案</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>無法寫入磁碟機</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>更新已中斷</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>原因不明</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>無法讀取上次更新的結果。此磁碟機上的 %1 版本為 %2。</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>磁碟機已滿</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>更新位址 %1 不是指向檔案的 https 位址。</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>暫存資料夾 %1 不是私人資料夾。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>無法儲存檔案 %1：%2。</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>下載被重新導向至 %1，已拒絕。</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>無法將 %1 設為可執行檔。</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>無法啟動 %1。</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>下載內容超過 %1 MiB，已停止。</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>更新套件未標明其版本。</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>更新套件的版本為 %1，而非所提供的版本 %2。</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>更新套件 (版本 %1) 並未比此程式 (版本 %2) 新。</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>更新套件沒有簽章檔: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>無法解壓縮更新套件: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>更新套件中的檔案 %1 未以此程式信任的金鑰簽署。</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>此 Lockora 組建沒有用來檢查更新套件的金鑰。</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>更新套件沒有簽章檔。</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>更新套件的簽章檔未包含簽章。</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>更新套件不完整: 它在記錄中間結束。</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>更新套件未以此程式信任的金鑰簽署，或已遭變更。</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>無法讀取更新套件以檢查其簽章。</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>無法儲存更新套件。</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>無法解壓縮更新套件。</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>立即開始同步檔案。</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>有 %n 個檔案需要同步。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>選取目標資料夾：</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>無法開啟檔案以供讀取 %1
錯誤：%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>無法開啟檔案以供寫入 %1
錯誤：%2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>沒有錯誤。</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>一般錯誤。</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>檔名包含並非所有平台都允許的字元，無法複製。</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>檔案已存在。</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>無法加密選取的檔案。這可能是因為 USB 隨身碟檔案系統的限制，或磁碟機已滿。</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>無法複製檔案。</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>找不到項目。</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>目的地資料夾不存在。</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>無效的指標。</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>保存庫受防寫保護。</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>金鑰錯誤。</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>項目已被另一個執行緒鎖定。</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>無法將資料寫入磁碟。</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>無法從磁碟讀取資料。</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>已取消動作。</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>找不到保存庫。</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>加密錯誤。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>存取被拒。</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>找不到檔案。</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>檔案在新增期間發生變更。</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>%1 所在的磁碟機已滿：可用空間為 %2。</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>%1 所在的磁碟機已滿。</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>%1 所在的磁碟機已滿：此作業需要該磁碟機上至少有 %2 的可用空間，目前可用空間為 %3。</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>%1 所在的磁碟機已滿：此作業需要該磁碟機上至少有 %2 的可用空間。</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>目標磁碟機的檔案系統無法容納這麼大的檔案（4 GiB 或以上）。</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>檔案 %1 不存在</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>檔案 [%1] 無效，無法開啟或解密。它可能已損毀、遭到竄改，或屬於其他授權。
您可以刪除檔案參照，或檢查磁碟機是否已連接，然後再試一次。</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>資料夾的巢狀層數不能超過 %n 層。</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>正在更新資料夾資訊</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>預估剩餘時間：</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>同步已停止：%1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在啟動...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>已取消同步。</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>保存庫未開啟。</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>無法讀取同步對象清單。</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>未定義任何同步對象。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>沒有此電腦的同步對象。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>無法讀取保存庫資料夾 %1。</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>正在 %1 上開始同步：%2 到 %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>無法讀取同步狀態檔案</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同步失敗：同步對象不存在</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>已略過 %1：不是檔案或資料夾</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>已略過 %1：另一個項目與它僅有大小寫不同</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>無法在保存庫中建立資料夾 %1</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>已略過 %1：電腦上的對應位置不是一般資料夾</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>將 %1 從保存庫複製到磁碟 %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>無法將 %1 複製到電腦：%2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>將 %1 從磁碟複製到保存庫 %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>無法將 %1 複製到保存庫：%2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>無法儲存保存庫的索引 (錯誤 %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>無法寫入同步狀態檔案</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>正在 %1 上開始掃描：%2 到 %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 在同步期間已變更；將留待下次執行處理</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>同步失敗：無法讀取資料夾 %1 (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>同步失敗：%1 是另一個磁碟機的掛接位置</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>資料夾 %1 已與保存庫 %2 同步。</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>資料夾 %1 包含或位於 %2 中，而該資料夾已與保存庫 %3 同步。</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同步進度：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>正在同步第 %1 個保存庫，共 %2 個</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>沒有同步任何項目</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步已順利完成。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復已順利完成。</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 確認刪除檔案</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不要刪除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>記住我的選擇，不要再詢問</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>已略過 %1：它已不在保存庫中</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>已略過 %1：%2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>已保留保存庫中的資料夾 %1：它不是空的</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>從保存庫刪除 %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>無法從保存庫刪除 %1</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>不要從保存庫刪除 %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>已略過 %1：它已不在電腦上</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>已略過 %1：不是檔案或資料夾</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>已保留電腦上的資料夾 %1：它不是空的</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>從磁碟刪除 %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>無法從電腦刪除 %1</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>不要從磁碟刪除 %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>同步未完成。進度記錄中會顯示原因。</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>下列資料夾將從保存庫中永久刪除。要繼續嗎？
如果繼續，將無法復原此資料夾。

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下列檔案將從保存庫中永久刪除。要繼續嗎？
如果繼續，將無法復原此檔案。

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>下列資料夾將從電腦中永久刪除。要繼續嗎？
如果繼續，將無法復原此資料夾。

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下列檔案將從電腦中永久刪除。要繼續嗎？
如果繼續，將無法復原此檔案。

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>已取消同步：其餘的刪除作業未執行。</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>修復已完成。</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>開始修復索引檔案</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>保存庫未開啟。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>已從保存庫移除 1 個項目，因為找不到其資料檔案：</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>已從保存庫移除 %n 個項目，因為找不到其資料檔案：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及其他 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>已移除 %1：找不到其資料檔案</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>正在將已開啟的檔案存回其保存庫...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>保存庫「%1」會保持開啟：仍有已開啟的檔案正在存回其中。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用中的 USB 磁碟機已被移除，%1 無法繼續。按一下 [確定] 結束 %1</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>無法讀取檔案 %1。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>已取消複製。</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>此保存庫先前的一次還原已中斷。下次解除鎖定保存庫時會將其復原：請鎖定保存庫，再解除鎖定，然後重新還原。保存庫先前的內容位於 %1。</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>此保存庫先前的一次還原未完成，其資料夾維持原狀。保存庫先前的內容位於 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>無法在 %1 旁準備還原。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>無法寫入資料夾 %1。</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>可用空間不足，無法還原此備份：需要 %1，目前可用 %2。</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>無法寫入已還原保存庫的金鑰檔案。</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>無法使用此備份的金鑰開啟其保存庫索引。</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>無法將已還原的保存庫寫入磁碟。</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>已還原的保存庫複本尚未就緒。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>無法取代保存庫資料夾 %1。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>無法將保存庫資料夾 %1 放回原處：%2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>無法取代保存庫資料夾 %1：%2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>無法將保存庫資料夾 %1 放回原處：其還原記錄已不存在。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>無法將保存庫資料夾 %1 放回原處：此後已開始對其進行另一次還原。</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>已還原的保存庫不在應有的位置。</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>無法記錄 %1 的還原。</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>資料夾名稱：</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>完整路徑：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>設定保存庫密碼</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>修復保存庫</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密類型：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間：</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整實體路徑：</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保存庫版本：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步對象：</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本機資料夾</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保存庫資料夾</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>資料夾 %1 包含或位於程式的設定資料夾中，無法同步。</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>資料夾 %1 包含或位於保存庫中，無法同步。</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>請選擇要同步的資料夾：</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>資料夾 %1 已與此保存庫同步。</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>無法新增同步對象：無法%1保存庫的同步對象清單。</translation>
    </message>
    <message>
        <source>read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>written</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>此同步對象已不在保存庫的清單中。</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>無法移除同步對象：無法%1保存庫的同步對象清單。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>請輸入用來加密金鑰的新密碼：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>無法儲存保存庫的密碼：%1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>要將保存庫升級至最新版本嗎？</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>保存庫未升級：無法讀取資料夾 %1。</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>保存庫未升級：%1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復進度</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>無法讀取資料夾 %1</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>保存庫未修復：%1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>正在儲存保存庫的密碼</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>正在升級保存庫</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>正在修復保存庫</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>保存庫「%1」的修復已有一段時間沒有進展，磁碟機可能沒有回應。已要求修復停止，它會在磁碟機回應後結束，屆時會告知您結果。</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>保存庫「%1」的修復已完成。</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>保存庫「%1」的修復在完成前已停止；已完成的部分已儲存。請再次修復此保存庫以完成修復。</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>正在新增同步對象</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>使用者登入</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>輸入您的電子郵件地址：</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>輸入您的密碼：</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>若要重設密碼，請按一下下方的連結</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重設密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>您的密碼或電子郵件地址不正確，請再試一次。</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>您的密碼或電子郵件地址空白。請再試一次。</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>無法連線至雲端登入服務，請檢查您的網際網路連線。</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>已超過嘗試次數上限。請等候 1 分鐘後再試一次。</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>您的密碼或電子郵件地址不正確。請再試一次。</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>此 Lockora 組建未設定雲端登入服務。</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>回應碼錯誤。</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>歡迎使用 Lockora！</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>使用本產品，您可以用密碼保護您珍貴的文件、相片和其他檔案！您也可以使用隨附的備份公用程式備份資料。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>使用者授權合約</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>請仔細閱讀下列授權合約</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>我已閱讀並同意授權合約</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>我已閱讀並同意授權合約和</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>隱私權聲明</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>資料保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保護檔案的 4 種方式</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>將檔案拖放到主畫面上</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>複製檔案並貼到主畫面上</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>按一下 [新增檔案] 按鈕以瀏覽並新增檔案</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用 [備份資料] 保護您的資料，避免遺失</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不要再顯示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
