<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ - 关于</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>隐私声明</translation>
    </message>
    <message>
        <source>License</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>第三方软件</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>无法读取文件夹 %1。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>内存不足，无法复制 %1。</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>复制已取消。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>随机数生成器出错。</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>无法将保管库密钥存储到备份中。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>无法将备份写入磁盘。</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>您的保管库中没有任何数据，因此没有可备份的内容。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保管库 %1 不存在。</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>正在保存保管库“%1”</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>无法保存保管库，因此未进行备份：%1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在备份...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>正在备份保管库“%1”</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>正在计算保管库“%1”的大小</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>正在删除旧备份</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>备份已成功完成。</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>备份已取消。未创建任何备份。</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>正在保存保管库，未创建备份。请重试。</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>无法创建备份：%1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>备份位置中没有任何备份文件</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>正在还原保管库</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>正在还原以前的版本</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>无法写入保管库列表。</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>创建密码</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>创建密码：</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示：(可选)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密码提示应能让您想起密码，但对其他人来说又足够模糊。&lt;/p&gt;&lt;p&gt;例如：对于密码 &lt;b&gt;Blue#Harbour1987&lt;/b&gt;，提示可以是 &lt;b&gt;第一条船，我们相识的年份&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上的字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用数字和字母数字字符</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>无法复制、剪切或拖动“%1”：其名称包含 &quot;|&quot;。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>输入当前密码：</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>输入新密码：</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>再次输入新密码：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示：(可选)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密码提示应能让您想起密码，但对其他人来说又足够模糊。&lt;/p&gt;&lt;p&gt;例如：对于密码 &lt;b&gt;Blue#Harbour1987&lt;/b&gt;，提示可以是 &lt;b&gt;第一条船，我们相识的年份&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上的字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用数字和字母数字字符</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在处理项目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在复制项目...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1“%2”到“%3”！</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>无法移动</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已存在同名项目。是否要替换它？</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>未能移动</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>未能复制</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>正在为其他程序解密项目</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>确实要删除此文件吗？</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不再询问此问题。</translation>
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
        <translation>正在保存保管库列表</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>驱动器未及时响应；工作将在后台继续进行。</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>正在加载保管库“%1”</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>正在保存保管库“%1”</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>无法保存保管库 %1；您的更改将保留到可以保存为止。错误：%2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>无法将保管库列表保存到 %1。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>无法加载此保管库，它可能位于另一台计算机上，或者原始保管库文件已被手动删除。错误：%1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>文件命令</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>正在等待处理中的文件</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>驱动器未及时响应，因此未打开保管库。请检查驱动器，然后重试。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 已存在具有指定名称的保管库。请指定其他保管库名称，然后重试。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 已存在同名的保管库。
请输入新名称</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>无法添加此保管库。错误：%1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> - 用户登录</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>正在登录云帐户</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>正在连接云帐户</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>此保管库的密码不正确。是否要重试？</translation>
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
        <translation>正在检查保管库密钥...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>请重试</translation>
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
        <translation>正在列出文件</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 既不是文件夹也不是文件。此应用只能加密文件夹或文件。请重试。</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>已跳过以下链接：
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>隐藏的文件和文件夹不会添加到保管库。已排除：%1 个，位于：
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>正在查看文件</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件名 %1 包含并非所有平台都允许的字符。</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>无法加密所选文件。这可能是由于 U 盘文件系统的限制，或者驱动器已满。</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>无法在此处添加文件。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 选择要加密的文件</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>所选文件已提取到：[%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>正在列出项目</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 无法提取部分所选项目。</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>文件名 %1 包含并非所有平台都允许的字符，无法复制。</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>正在准备文件夹</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 无法在您指定的路径上创建文件夹。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>该文件夹中已包含文件“%1”。是否要替换现有文件？</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>请选择要将文件提取到的文件夹：</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>无法将文件夹 %1 复制到其自身中。</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>正在移动文件...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>以下文件无法移动：</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>以下文件无法复制：</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>正在用对应的程序打开文件</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>%1 的程序尚未启动。程序启动后将打开该文件。</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>正在将打开的文件存储到其保管库中...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>对 %1 的更改尚未存入保管库，因此不会再次打开该文件：当前打开的副本保留着这些更改。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>无法使用临时文件夹 %1，因此无法在相应程序中打开保管库文件。</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>无法将文件 %1 解密到临时文件夹。</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>找不到此类型文件的编辑器，因此应用程序无法打开它。</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>文件 [%1] 无效，无法打开或解密。</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 中已包含文件“%2”。是否要替换现有文件？</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>正在将打开的文件存储到其保管库中...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 仍在其程序中打开。此后在该程序中保存的更改不会存储到保管库中；锁定或退出时，将询问您是否将该文件放回保管库。</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 已不在其保管库中，因此在其程序中保存的更改未被存储。锁定或退出时，将询问您是否将该文件放回保管库。</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>无法添加全部文件。</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>文件 %1 在添加过程中发生了更改，因此未被存储。请在该文件不再更改后重新添加。</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>无法提取该文件。</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>检测到旧版本的保管库。
请访问 Lockora 网站查看升级说明。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>无法将文件夹 %1 重命名为 %2。请确保您的 U 盘未处于写保护状态。</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>无法写入 %1。请确保您的 U 盘未处于写保护状态。</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - 最终用户许可协议</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 创建密码</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>U 盘上已有保管库，%1 无法继续。请将其删除，然后重试。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>此保管库的密码不正确。是否要重试？</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>输入密码以解锁保管库：</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>正在升级保管库的密钥...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>未找到此保管库的索引文件。请运行修复！</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>U 盘上已存在保管库。是否要使用该保管库？</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保管库结构。此程序无法继续。</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>请确保您的 U 盘已格式化且未处于写保护状态。</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>无法将设置写入 %1。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用说明</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>找不到文件 %1</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>无法创建目标文件夹 %1：它不是文件夹</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>无法创建目标文件夹 %1</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>无法打开源文件 %1</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>软件包在记录中间结束</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>记录路径已损坏</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>已拒绝记录路径“%1”</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>%1 的记录数据已损坏</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>链接记录 %1 已损坏</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>已拒绝记录路径“%1”：%2 不是文件夹</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>记录 %1 声明的大小为 %2 字节</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>无法打开输出文件 %1：该文件已存在</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>无法打开输出文件 %1：%2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>写入 %1 时出错</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>数据解压 (inflate) 失败</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>记录 %1 已损坏：其数据提前结束</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>记录 %1 已损坏</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>记录 %1 解压后超过其声明的大小</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>记录 %1 解压后为 %2 字节，而不是 %3 字节</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>正在等待使用中的项目...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>连接远程服务器超时</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>服务器的证书不受信任。</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 已不在保管库中。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>名称 %1 太长，无法在此处用作文件名。</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>无法解密 %1：%2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 既不是文件也不是文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件名 %1 包含并非所有平台都允许的字符。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件夹 %1 包含并非所有平台都允许的字符。</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>无法在此处创建文件夹。</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>请输入新文件夹的名称：</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已存在具有指定名称的文件夹。请指定其他文件夹名称，然后重试。</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>请输入新名称：</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>文件扩展名将被更改。确实要重命名吗？</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已存在具有指定名称的项目。请重试。</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>无法将保管库列表保存到 %1。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您已选择删除名为 [%1] 的保管库。此保管库中的所有文件也将被删除。是否继续？</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>正在删除保管库的文件</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>无法从 %2 中删除保管库 %1 的部分文件。</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>确实要删除所选项目吗？</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>第三方软件</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora 是自由软件：您可以根据自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由您选择）任何更高版本的条款，重新分发和/或修改它。&lt;/p&gt;&lt;p&gt;发布 Lockora 是希望它有用，但不提供任何担保；甚至不提供适销性或特定用途适用性的默示担保。有关详细信息，请参阅下面的 GNU 通用公共许可证。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt 根据下面给出的 GNU 宽通用公共许可证第 3 版 (LGPL-3.0) 使用；其源代码可从 &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; 以及您系统的软件包源获取。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL 根据下面给出的 Apache License 2.0 授权；其源代码可从 &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt; 获取。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora 使用以下软件构建。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;LGPL-3.0 以下列许可证为基础：&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>此计算机上没有可用于打开该页面的 Web 浏览器。页面地址为：
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>请输入新文件夹的名称：</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>无法创建“%1”文件夹</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>请输入新名称：</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已存在具有指定名称的项目。请重试。</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>应用程序无法重命名文件</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>确实要删除所选项目吗？</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>正在停止正在运行的命令...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 未能及时停止。保管库保持打开状态；请在其结束后再次锁定。</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>搜索索引的建立未能及时停止。保管库保持打开状态；请在其结束后再次锁定。</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>正在将打开的文件存储到其保管库中...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>打开的文件仍在存储到其保管库中。保管库保持打开状态；请在其结束后再次锁定。</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>无法将对 %1 的更改存储到保管库中。保管库保持打开状态，以免更改丢失：请再次保存该文件，或在其他位置保留一份副本。</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>正在询问已打开的文件</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1 在离开其保管库后被更改，但没有打开的保管库可以接收它。是否放弃这些更改？</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> 放弃 </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> 保留 </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1 在离开其保管库后被更改。要将其作为新文件放回 %2，还是放弃这些更改？</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> 放回 </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>正在将打开的文件放回其保管库中...</translation>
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
        <translation>已启用日志记录。日志文件将创建在此处：
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>正在打开网页</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在运行。</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>此应用正在 Qarro Charger 上运行，处于只读模式。</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已存在同名文件。是否要替换它？</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1“%2”到“%3”！</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>未能移动</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>未能复制</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在复制项目...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>以下项目已不在复制或剪切时的原位置，已跳过：
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>无法移动</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>以下项目已不在原位置，未移动：
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>此应用正在 Pellmor 设备上运行，处于只读模式。</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 选项</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 关于</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>密码未更改：无法读取 %1 (err=%2)。</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>密码未更改：无法写入 %1 (err=%2)。您的当前密码仍可打开该驱动器。</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 更改密码</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>输入的当前密码无效。请重试。</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>您的密码已更改，但无法写入设置文件 %1：未存储密码提示和更改日期。</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>请选择要更改其密码的保管库。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密码提示</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密码已到期。建议经常更改密码，以确保最高级别的安全性。是否要立即更改？</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>正在等待使用中的文件夹</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>文件监视错误</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>无法写入驱动器：%1 处于只读模式。</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>密码未更改：无法写入 %1，并且旧的密钥文件尚未全部放回原处。您的当前密码仍可打开该驱动器；旧文件将在下次解锁该驱动器时放回原处。</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>正在更改密码...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>由于驱动器写入速度较慢，更改密码所需时间比预期长。完成后窗口将恢复可用。</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>搜索索引仍在建立中：搜索可能还无法找到所有项目。</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>正在停止建立搜索索引...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>正在建立搜索索引...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>设置文件夹 %1 已损坏：它是指向其他位置的链接。未向其中写入任何内容。</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>无法写入驱动器 %1 (可能处于写保护状态或以只读方式装载)，因此无法在其上设置 %2。</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>无法写入驱动器 %1 (可能处于写保护状态或以只读方式装载)。%2 将以只读模式运行：您可以打开和提取文件，但无法更改驱动器上的任何内容。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[选择语言]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>输入您的密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>我的保管库</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>获取联机支持...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>文件保存到</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移动到文件夹...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>显示以前的版本</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>备份数据</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>还原数据</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>添加同步对象</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同步状态</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>备份保管库</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在此处添加保管库</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此处添加文件或创建文件夹</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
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
        <translation>删除文件引用</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>我的受保护文件</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (已用 %1%)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>请等待搜索索引建立完成...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 确认删除文件</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>U 盘</translation>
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
        <translation>当前项目名称无效。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>项目名称重复。</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>此保管库处于只读模式。</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1，保管库保护：%2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>磁盘可用空间 %1，共 %2 (已用 %3%)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>无法加载此保管库，它可能位于另一台计算机上，或者原始保管库文件已被手动删除。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>无法加载此保管库，它可能位于另一台计算机上，或者原始保管库文件已被手动删除。错误：%1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>找不到此类型文件的编辑器，因此应用程序无法打开它。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>无法读取文件夹 %1：其索引文件已损坏。其中的文件仍保留在驱动器上，修复保管库即可将其恢复。</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>欢迎使用新设备向导。

此向导将引导您完成配置新的独立 U 盘的过程。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>请从下面的列表中选择一个 USB 驱动器 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬件 ID</translation>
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
        <translation>Brindle 正在下载并复制数据，使您的 U 盘成为便携设备。此过程可能需要几分钟</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下载安装文件</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在将数据复制到 U 盘</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>设备配置成功！

现在可以关闭此向导并移除设备。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - 新 U 盘</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>驱动器 %1 上已有保管库。为避免丢失其中的任何内容，不会再次设置该驱动器。</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>驱动器 %1 已不存在，或者现在已有保管库。未向其写入任何内容。</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>下载的软件包中不含 %1。未向驱动器写入任何内容。</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>无法读取程序 %1。未向驱动器写入任何内容。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保管库结构。此程序无法继续。</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>无法写入 %1。请确保 U 盘未处于写保护状态。</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>无法保存此驱动器的保管库列表。</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>无法刷新 U 盘 %1 的缓存数据。</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>正在设置新的 U 盘</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>安装失败。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下载签名验证失败。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密码过期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>过期天数：</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 禁用超时</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>应用程序超时</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>超时分钟数：</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>删除文件时确认</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>还原为默认值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>首选加密方法：</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 位</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 位</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>装载选项</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>装载位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>收藏夹文件夹</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>驱动器号</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>备份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>启用自动备份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留的备份数：</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>备份选项</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>备份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Application Data</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文档</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>启用单独的保管库密码选项</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>启用此选项后，用户可以更改单个保管库的密码。</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>重置记住的密码</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>此按钮将清除在登录屏幕上提供的已记住密码</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>选中后，每次登录时都会启动该应用程序</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>需要重新启动应用程序才能使这些更改生效</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>密码不匹配</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>密码提示不能与密码相同</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>密码提示不能包含密码</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>请使用英文字符</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>此应用程序运行期间出现问题。
请单击“确定”报告此问题，或单击“取消”退出。

如果您经常遇到同样的问题，并且可以告诉我们
如何重现，请联系 </translation>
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
请从我们的下载页面下载最新的测试版，并验证
该问题在最新测试版中是否仍然存在。测试版的
下载链接位于下载页面的底部。

问题数据：
文件名：%1 (%2)
函数：%3 条件 %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>出现问题</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>正在发送报告...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>发送报告</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>报告发送成功！</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>发送报告时出错！
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>此 Lockora 版本未设置问题报告服务。报告未发送。</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>无法将文件夹 %1 刷新到驱动器。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> - 保管库属性</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 文件夹属性</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>正在修复保管库</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>加载保管库</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>可以访问保管库的位置，但无法加载保管库。是否要尝试修复保管库？</translation>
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
        <translation>保管库已损坏！</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>检测到保管库损坏。是否要立即尝试修复保管库？</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>立即修复</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>稍后修复</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>删除孤立文件</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>正在启动...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>还原默认值</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>复制链接地址(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;欢迎使用还原向导。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;此向导将引导您完成从以前的备份还原当前数据的过程。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>请选择要从备份文件还原的位置，然后单击“下一步”继续。</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请选择要还原的备份，然后单击“下一步”继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>时间</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;所选备份的加密密钥不可用。&lt;/p&gt;&lt;p&gt;备份中存有密钥的副本，但受密码保护。&lt;/p&gt;&lt;p&gt;请输入创建备份时使用的密码，然后单击“下一步”继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密码：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您输入的密码不正确。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请返回并重试。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;单击“还原”后，所选保管库中的所有数据都将被备份中的数据替换。&lt;/p&gt;&lt;p&gt;如需在继续前进行更改，请单击“上一步”。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在还原备份数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;没有其他可用的备份文件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;数据还原成功！&lt;br/&gt;&lt;/p&gt;&lt;p&gt;现在可以关闭此向导并访问还原的数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 还原向导</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>选择要还原的保管库</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>其他未列出的保管库</translation>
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
        <translation>正在检查备份的密钥</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>要还原的保管库是否为您手机的备份？</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>正在检查密码</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>复制操作正在进行中。请等待其完成，然后再运行还原过程。</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>保管库 %1 已不在此驱动器上。</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>已还原的保管库</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>没有可将此保管库还原到的驱动器。</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>正在放置已还原的保管库</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>还原已停止。</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>无法读取已还原保管库的版本文件。</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>无法打开已还原的保管库：%1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>正在写入保管库列表</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>无法写入保管库列表。重新启动后，已还原的保管库可能会丢失。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保管库结构。此程序无法继续。</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>正在放回保管库</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>无法再次打开保管库 %1。</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>无法还原保管库。保管库保持原样。
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>正在还原保管库</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>正在打开已还原的保管库</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>正在列出备份</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>此备份中的保管库名为“%1”，该名称不能用作保管库名称。无法将其还原为新保管库。</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>保管库以前的内容位于 %1。</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>无法还原保管库。
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>保管库 %1 的还原在等待时间过后才结束，已被撤消。保管库保持原样。</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>保管库 %1 的还原在等待时间过后才结束，无法撤消。保管库以前的内容位于 %2。</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>保管库 %1 的同步未能及时停止。</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>无法关闭保管库 %1：%2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>正在放回保管库；完成后会通知您。</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>保管库 %1 之前的一次还原被中断。该次还原已撤消：保管库已恢复为该次还原之前的状态。请重新开始此次还原。</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>保管库 %1 之前的一次还原未完成，保持原样。保管库以前的内容位于 %2。</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>正在处理之前的一次还原</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>之前的一次还原仍在结束中。请关闭向导，稍后再重新开始此次还原。</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>此保管库与一台计算机上的文件夹同步。还原会略去上次同步所记录的内容，因此下次同步会合并保管库和这些文件夹：不会删除任何内容，自备份以来删除的文件会重新出现。</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>保管库 %1 的还原在等待时间过后才结束，保管库仍处于打开状态，此次还原未被撤消。保管库以前的内容位于 %2。</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>保管库暂时保持还原后的状态。下次解锁保管库时将完成此次还原。</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>请从下面选择要还原的文件：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>还原 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>无法读取以前的版本。</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>无法写入保管库的文件。</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>内存不足，无法还原文件。</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>无法保存保管库的索引：%1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 - 还原以前的版本</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (修订版 %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>无法还原此以前的版本：它不是此保管库的文件。</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>无法还原以前的版本；文件保持原样。
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>无法使用临时文件夹 %1，因此无法在相应程序中打开保管库文件。</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>正在统计要同步的更改</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>正在停止同步扫描</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>正在获取要同步的文件列表...</translation>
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
        <translation>正在解密项目...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>部分项目无法移交：</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>正在解锁</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>您的密码不正确。请重试。</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>正在阻止登录</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超过最大登录尝试次数 (10 次)。必须等待 1 分钟才能再次尝试登录。</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>您的保管库已升级为安全性更高的新格式。它只能使用此版本或更高版本的 %1 打开。如果您在其他设备上使用此保管库，这些设备必须运行最新版本的 %1 或配套的移动应用。</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>升级前无法将密钥文件复制到 %1。未做任何更改。</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>正在检查密码...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>驱动器未及时响应，因此未打开保管库。请检查驱动器，然后重试。</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>无法读取密钥文件 %1。</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>无法写入密钥文件 %1。</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>正在转换保管库列表...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>读取文件系统文件失败 (err=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>无法写入保管库列表 %1。</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>正在升级保管库的密钥...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>无法获取密钥</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>无法读取索引文件</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>无法获取密钥元数据</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>无法设置密钥</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>无法升级 %1 中保管库的密钥 (%2)。未做任何更改。</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>无法完成被中断的密钥文件更改：无法写入或读取 %1。未做其他任何更改。</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>U 盘上的保管库丢失，是否要创建新的保管库？</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保管库结构。此程序无法继续。</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>正在处理之前的一次还原</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>“%1”：已撤消一次中断的还原。保管库已恢复为该次还原之前的状态。</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>“%1”：之前的一次还原未完成，保持原样。保管库以前的内容位于 %2。</translation>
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
        <translation>Brindle - 更新配置</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您希望多久检查一次更新？</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每周一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每两周一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在检查更新... 请稍候</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>感谢您使用 %1
您正在使用 %1 %2。目前没有可用的更新。
请稍后再试。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>检查更新失败：
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>此 Lockora 版本未设置在线更新服务。</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>文件夹 %1 不为空。未解压任何内容。</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>无法解压软件包 %1：
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>二进制文件已解压到 %1</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在检查更新... 请稍候</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新配置</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>无法将更新设置保存到 %1。</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下载更新...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>应用程序更新失败。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下载签名验证失败。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>应用程序现在将应用更新并重新启动。</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>无法启动更新：
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>无法完成已中断的更新: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>未安装到版本 %1 的更新: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>已完成中断的到版本 %1 的更新。</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>请重新启动 %1 以使用新版本。</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1 已更新到版本 %2。</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>已安装到版本 %1 的更新，但驱动器上的程序报告的版本为 %2。</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>到版本 %1 的更新已中断，未安装。</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>无法在此驱动器上更新 %1: 无法写入驱动器 (可能处于写保护状态或以只读方式装载)。</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>正在运行的程序未退出</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>无法读取更新包</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>更新包已损坏或不完整</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>更新包会替换不属于本程序的文件</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>驱动器上的某个程序文件不是普通文件</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>无法写入驱动器</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>更新被中断</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>原因未知</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>无法读取上次更新的结果。此驱动器上的 %1 版本为 %2。</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>驱动器已满</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>更新地址 %1 不是指向文件的 https 地址。</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>临时文件夹 %1 不是私有的。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>无法保存文件 %1：%2。</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>下载被重定向到 %1，已拒绝。</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>无法将 %1 设为可执行文件。</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>无法启动 %1。</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>下载内容超过 %1 MiB，已停止。</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>更新包未注明其版本。</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>更新包的版本为 %1，而不是所提供的版本 %2。</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>更新包 (版本 %1) 并不比此程序 (版本 %2) 新。</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>更新包没有签名文件: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>无法解压更新包: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>更新包中的文件 %1 未使用此程序信任的密钥签名。</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>此 Lockora 版本没有用于检查更新包的密钥。</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>更新包没有签名文件。</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>更新包的签名文件不包含签名。</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>更新包不完整: 它在记录中间结束。</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>更新包未使用此程序信任的密钥签名，或已被更改。</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>无法读取更新包以检查其签名。</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>无法保存更新包。</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>无法解压更新包。</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>立即开始同步文件。</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>有 %n 个文件需要同步。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>选择目标文件夹：</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>无法打开文件进行读取 %1
错误：%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>无法打开文件进行写入 %1
错误：%2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>没有错误。</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>常规错误。</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>文件名包含并非所有平台都允许的字符，无法复制。</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>文件已存在。</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>无法加密所选文件。这可能是由于 U 盘文件系统的限制，或者驱动器已满。</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>无法复制文件。</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>找不到该项目。</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>目标文件夹不存在。</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>无效指针。</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>保管库处于写保护状态。</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>密钥错误。</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>项目已被另一个线程锁定。</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>无法将数据写入磁盘。</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>无法从磁盘读取数据。</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>找不到保管库。</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>加密错误。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>拒绝访问。</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>找不到文件。</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>文件在添加过程中发生了更改。</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>%1 所在的驱动器已满：可用空间为 %2。</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>%1 所在的驱动器已满。</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>%1 所在的驱动器已满：此操作需要该驱动器上至少有 %2 的可用空间，当前可用空间为 %3。</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>%1 所在的驱动器已满：此操作需要该驱动器上至少有 %2 的可用空间。</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>目标驱动器的文件系统无法容纳这么大的文件（4 GiB 或更大）。</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>文件 %1 不存在</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>文件 [%1] 无效，无法打开或解密。它可能已损坏、被篡改或属于其他许可证。
您可以删除该文件引用，或者检查驱动器是否已连接，然后重试。</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>文件夹的嵌套层数不能超过 %n 层。</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>正在更新文件夹信息</translation>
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
        <translation>预计剩余时间：</translation>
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
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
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
        <translation>正在启动...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>同步已取消。</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>保管库未打开。</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>无法读取同步对象列表。</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>未定义任何同步对象。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>没有此计算机的同步对象。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>无法读取保管库文件夹 %1。</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>正在 %1 上开始同步：%2 到 %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>无法读取同步状态文件</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同步失败：同步对象不存在</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>已跳过 %1：不是文件或文件夹</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>已跳过 %1：另一个项目与它仅有大小写不同</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>无法在保管库中创建文件夹 %1</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>已跳过 %1：计算机上的对应位置不是普通文件夹</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>将 %1 从保管库复制到磁盘 %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>无法将 %1 复制到计算机：%2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>将 %1 从磁盘复制到保管库 %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>无法将 %1 复制到保管库：%2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>无法保存保管库的索引 (错误 %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>无法写入同步状态文件</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>正在 %1 上开始扫描：%2 到 %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 在同步期间发生了更改；将留待下次运行处理</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>同步失败：无法读取文件夹 %1 (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>同步失败：%1 是另一个驱动器的装载位置</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>文件夹 %1 已与保管库 %2 同步。</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>文件夹 %1 包含或位于 %2 中，而该文件夹已与保管库 %3 同步。</translation>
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
        <translation>同步进度：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>正在同步第 %1 个保管库，共 %2 个</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>没有同步任何项目</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步已成功完成。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修复已成功完成。</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 确认删除文件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不删除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>记住我的选择，不再询问</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>已跳过 %1：它已不在保管库中</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>已跳过 %1：%2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>已保留保管库中的文件夹 %1：它不为空</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>从保管库中删除 %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>无法从保管库中删除 %1</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>不从保管库中删除 %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>已跳过 %1：它已不在计算机上</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>已跳过 %1：不是文件或文件夹</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>已保留计算机上的文件夹 %1：它不为空</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>从磁盘中删除 %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>无法从计算机中删除 %1</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>不从磁盘中删除 %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>同步未完成。进度日志中显示了原因。</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>下面列出的文件夹将从保管库中永久删除。是否继续？
如果继续，将无法恢复此文件夹。

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下面列出的文件将从保管库中永久删除。是否继续？
如果继续，将无法恢复此文件。

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>下面列出的文件夹将从计算机中永久删除。是否继续？
如果继续，将无法恢复此文件夹。

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下面列出的文件将从计算机中永久删除。是否继续？
如果继续，将无法恢复此文件。

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>同步已取消：剩余的删除操作未执行。</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>修复已完成。</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>开始修复索引文件</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>保管库未打开。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>已从保管库中移除 1 个项目，因为其数据文件缺失：</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>已从保管库中移除 %n 个项目，因为其数据文件缺失：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>已移除 %1：其数据文件缺失</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>正在将打开的文件存储到其保管库中...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>保管库“%1”保持打开状态：仍有打开的文件正在存储到其中。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>所用的 USB 驱动器已被移除，%1 无法继续。单击“确定”退出 %1</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>复制已取消。</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>此保管库之前的一次还原被中断。下次解锁保管库时会将其撤消：请锁定保管库，再解锁，然后重新还原。保管库以前的内容位于 %1。</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>此保管库之前的一次还原未完成，其文件夹保持原样。保管库以前的内容位于 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>无法在 %1 旁边准备还原。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>无法写入文件夹 %1。</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>可用空间不足，无法还原此备份：需要 %1，可用 %2。</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>无法写入已还原保管库的密钥文件。</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>无法使用此备份的密钥打开其保管库索引。</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>无法将已还原的保管库写入磁盘。</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>已还原的保管库副本尚未就绪。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>无法替换保管库文件夹 %1。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>无法将保管库文件夹 %1 放回原处：%2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>无法替换保管库文件夹 %1：%2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>无法将保管库文件夹 %1 放回原处：其还原记录已不存在。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>无法将保管库文件夹 %1 放回原处：此后已开始对其进行另一次还原。</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>已还原的保管库不在应有的位置。</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>无法记录 %1 的还原。</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>文件夹名称：</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>完整路径：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>文件总数：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>总存储空间：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>设置保管库密码</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>修复保管库</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密类型：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>文件总数：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>总存储空间：</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整物理路径：</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保管库版本：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步对象：</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本地文件夹</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保管库文件夹</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>文件夹 %1 包含或位于程序的设置文件夹中，无法同步。</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>文件夹 %1 包含或位于保管库中，无法同步。</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>请选择要同步的文件夹：</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>文件夹 %1 已与此保管库同步。</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>无法添加同步对象：无法%1保管库的同步对象列表。</translation>
    </message>
    <message>
        <source>read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>written</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>此同步对象已不在保管库的列表中。</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>无法删除同步对象：无法%1保管库的同步对象列表。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>请输入用于加密密钥的新密码：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>请重试并输入密码</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>无法存储保管库的密码：%1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>是否要将保管库升级到最新版本？</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>保管库未升级：无法读取文件夹 %1。</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>保管库未升级：%1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修复进度</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>无法读取文件夹 %1</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>保管库未修复：%1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>正在存储保管库的密码</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>正在升级保管库</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>正在修复保管库</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>保管库“%1”的修复已有一段时间没有进展，驱动器可能没有响应。已要求修复停止，它将在驱动器响应后结束，届时会告知您结果。</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>保管库“%1”的修复已完成。</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>保管库“%1”的修复在完成前已停止；已完成的部分已保存。请再次修复该保管库以完成修复。</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>正在添加同步对象</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>输入您的电子邮件地址：</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>输入您的密码：</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>要重置密码，请单击下面的链接</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>您的密码或电子邮件地址不正确，请重试。</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>您的密码或电子邮件地址为空。请重试。</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>无法访问云登录服务，请检查您的 Internet 连接。</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>已超过最大尝试次数。请等待 1 分钟后重试。</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>您的密码或电子邮件地址不正确。请重试。</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>此 Lockora 版本未设置云登录服务。</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>响应代码错误。</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>欢迎使用 Lockora！</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>使用本产品，您可以用密码保护您宝贵的文档、照片和其他文件！您还可以使用附带的备份工具备份数据。</translation>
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
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>请仔细阅读以下许可协议</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>我已阅读并同意许可协议</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>我已阅读并同意许可协议和</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>隐私声明</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>数据保护</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保护文件的 4 种方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>将文件拖放到主屏幕上</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>复制文件并粘贴到主屏幕上</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>单击“添加文件”按钮浏览并添加文件</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用“备份数据”保护您的数据免于丢失</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
