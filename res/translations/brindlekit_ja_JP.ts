<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ - バージョン情報</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>プライバシーに関する声明</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>サードパーティ ソフトウェア</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>フォルダー %1 を読み取れません。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>ファイル %1 を読み取れません。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>ファイル %1 に書き込めません。</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>メモリが不足しているため、%1 をコピーできません。</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>コピーはキャンセルされました。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>ファイル %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>乱数ジェネレーターでエラーが発生しました。</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>保管庫のキーをバックアップに格納できません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>バックアップをディスクに書き込めません。</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>保管庫にデータがないため、バックアップするものはありません。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保管庫 %1 は存在しません。</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>保管庫「%1」を保存しています</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>保管庫を保存できなかったため、バックアップは行われませんでした: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>バックアップしています...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>保管庫「%1」をバックアップしています</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>保管庫「%1」のサイズを測定しています</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>古いバックアップを削除しています</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>バックアップは正常に完了しました。</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>バックアップはキャンセルされました。バックアップは作成されていません。</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>保管庫の保存中のため、バックアップは作成されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>バックアップを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>バックアップの場所にバックアップ ファイルがありません</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>保管庫を復元しています</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>以前のバージョンを復元しています</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>保管庫の一覧に書き込めません。</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>パスワードの作成</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>パスワードを作成してください:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>パスワードを確認してください:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (省略可能)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワードのヒントは、あなたにはパスワードを思い出す手がかりとなり、他人には推測できない程度にあいまいなものにしてください。&lt;/p&gt;&lt;p&gt;例: パスワード &lt;b&gt;Blue#Harbour1987&lt;/b&gt; に対するヒント &lt;b&gt;最初のボート、出会った年&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 文字より長くする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使う</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英数字を使う</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>特殊文字を使う (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>&quot;%1&quot; はコピー、切り取り、ドラッグできません: 名前に &quot;|&quot; が含まれています。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>現在のパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>新しいパスワードをもう一度入力してください:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (省略可能)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワードのヒントは、あなたにはパスワードを思い出す手がかりとなり、他人には推測できない程度にあいまいなものにしてください。&lt;/p&gt;&lt;p&gt;例: パスワード &lt;b&gt;Blue#Harbour1987&lt;/b&gt; に対するヒント &lt;b&gt;最初のボート、出会った年&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 文字より長くする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使う</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英数字を使う</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>特殊文字を使う (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>項目を処理しています...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>項目をコピーしています...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>&apos;%2&apos; を &apos;%3&apos; に%1。</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>移動できません</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前の項目が既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> はい </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてにはい</translation>
    </message>
    <message>
        <source> No </source>
        <translation> いいえ </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動できませんでした</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>コピーできませんでした</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>別のプログラム用に項目を復号しています</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>このファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>今後このメッセージを表示しない。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>保管庫の一覧を保存しています</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>ドライブが時間内に応答しませんでした。処理はバックグラウンドで続行されます。</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>保管庫「%1」を読み込んでいます</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>保管庫「%1」を保存しています</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>保管庫 %1 を保存できませんでした。保存できるようになるまで変更内容は保持されます。エラー: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>保管庫の一覧を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>この保管庫を読み込めませんでした。別のコンピューター上にあるか、元の保管庫ファイルが手動で削除された可能性があります。エラー: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>ファイル操作</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>処理中のファイルを待機しています</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>ドライブが時間内に応答しなかったため、保管庫は開かれませんでした。ドライブを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 指定した名前の保管庫は既に存在します。別の保管庫名を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 同じ名前の保管庫が既に存在します。
新しい名前を入力してください</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>この保管庫を追加できません。エラー: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> - ユーザー ログイン</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>クラウド アカウントにサインインしています</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>クラウド アカウントに接続しています</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>この保管庫のパスワードが正しくありません。もう一度試しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>保管庫のキーを確認しています...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>もう一度お試しください</translation>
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
        <translation>ファイルを一覧表示しています</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 はフォルダーでもファイルでもありません。このアプリで暗号化できるのはフォルダーまたはファイルだけです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>次のリンクは除外されました:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>隠しファイルと隠しフォルダーは保管庫に追加されません。除外された数: %1、場所:
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>ファイルを確認しています</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>選択したファイルを暗号化できません。USB フラッシュ ドライブのファイル システムの制限か、ドライブがいっぱいであることが原因の可能性があります。</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>ここにはファイルを追加できません。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 暗号化するファイルの選択</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選択したファイルは次の場所に取り出されました: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>項目を一覧表示しています</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 は選択した項目の一部を取り出せません。</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれているため、コピーできません。</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>フォルダーを準備しています</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 は指定されたパスにフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>このフォルダーには既にファイル &apos;%1&apos; があります。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>復号しています...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>ファイルの取り出し先フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>フォルダー %1 をそれ自体の中にコピーすることはできません。</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>ファイルを移動しています...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>次のファイルを移動できませんでした:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>次のファイルをコピーできませんでした:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>ファイルを対応するプログラムで開いています</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>%1 用のプログラムがまだ起動していません。起動するとファイルが開きます。</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>開いているファイルを保管庫に格納しています...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>%1 への変更はまだ保管庫に格納されていないため、ファイルをもう一度開くことはしません: 変更内容は現在開いているコピーに保持されています。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>一時フォルダー %1 を使用できないため、保管庫のファイルをそれぞれのプログラムで開くことができません。</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>ファイル %1 を一時フォルダーに復号できませんでした。</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>この種類のファイルを開くエディターが見つからないため、アプリケーションで開けません。</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>ファイル [%1] は無効なため、開くことも復号することもできません。</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 には既にファイル &apos;%2&apos; があります。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>開いているファイルをそれぞれの保管庫に格納しています...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 はまだプログラムで開かれています。今後そのプログラムで保存した変更は保管庫に格納されません。ロックまたは終了するときに、ファイルを保管庫に戻すかどうかを確認します。</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 は既に保管庫内にないため、プログラムで保存した変更は格納されませんでした。ロックまたは終了するときに、ファイルを保管庫に戻すかどうかを確認します。</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>すべてのファイルを追加することはできません。</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>ファイル %1 は追加中に変更されたため、格納されませんでした。変更されなくなってから、もう一度追加してください。</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>ファイルを取り出せません。</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>以前のバージョンの保管庫が検出されました。
アップグレードの手順については、Lockora の Web サイトを確認してください。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>フォルダー %1 の名前を %2 に変更できません。フラッシュ ドライブが書き込み禁止になっていないことを確認してください。</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>%1 に書き込めません。フラッシュ ドライブが書き込み禁止になっていないことを確認してください。</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - 使用許諾契約</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - パスワードの作成</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>フラッシュ ドライブに保管庫が既にあるため、%1 を続行できません。保管庫を削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>この保管庫のパスワードが正しくありません。もう一度試しますか?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>保管庫のロックを解除するには、パスワードを入力してください:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>保管庫のキーをアップグレードしています...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>この保管庫のインデックス ファイルが見つかりませんでした。修復を実行してください。</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>フラッシュ ドライブに保管庫が既に存在します。その保管庫を使用しますか?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>フラッシュ ドライブがフォーマットされていて、書き込み禁止になっていないことを確認してください。</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>設定を %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使い方</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>ファイル %1 が見つかりません</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>展開先フォルダー %1 を作成できません: フォルダーではありません</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>展開先フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>ソース ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>パッケージがレコードの途中で終わっています</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>レコードのパスが破損しています</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>レコードのパス &quot;%1&quot; は拒否されました</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>%1 のレコード データが破損しています</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>リンク レコード %1 が破損しています</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>レコードのパス &quot;%1&quot; は拒否されました: %2 はフォルダーではありません</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>レコード %1 のサイズは %2 バイトと宣言されています</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>出力ファイル %1 を開けません: 既に存在します</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>出力ファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>%1 への書き込み中にエラーが発生しました</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>データの展開 (inflate) に失敗しました</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>レコード %1 は破損しています: データが途中で終わっています</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>レコード %1 は破損しています</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>レコード %1 を展開すると、宣言されたサイズを超えます</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>レコード %1 を展開すると %2 バイトになり、%3 バイトと一致しません</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>使用中の項目を待機しています...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>リモート サーバーへの接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>サーバーの証明書は信頼されていません。</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 は保管庫内にもうありません。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルされました。</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>名前 %1 は、この場所のファイル名としては長すぎます。</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>%1 を復号できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 はファイルでもフォルダーでもありません。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>フォルダー %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>ここにはフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>新しいフォルダーの名前を入力してください:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>指定した名前のフォルダーは既に存在します。別のフォルダー名を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>新しい名前を入力してください:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>ファイル名の拡張子が変更されます。名前を変更してもよろしいですか?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>指定した名前の項目は既に存在します。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>保管庫の一覧を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>保管庫 [%1] を削除しようとしています。この保管庫内のすべてのファイルも削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>保管庫のファイルを削除しています</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>保管庫 %1 の一部のファイルを %2 から削除できませんでした。</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>選択した項目を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>サードパーティ ソフトウェア</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora はフリー ソフトウェアです。Free Software Foundation が公表した GNU General Public License のバージョン 3、または (任意で) それ以降のバージョンの条項に従って、再頒布または変更 (あるいはその両方) を行うことができます。&lt;/p&gt;&lt;p&gt;Lockora は有用であることを願って頒布されていますが、いかなる保証もありません。商品性や特定目的への適合性についての暗黙の保証もありません。詳しくは、以下の GNU General Public License をご覧ください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt は以下に示す GNU Lesser General Public License バージョン 3 (LGPL-3.0) の下で使用されています。ソース コードは &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; およびお使いのシステムのパッケージ ソースから入手できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL は以下に示す Apache License 2.0 の下でライセンスされています。ソース コードは &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt; から入手できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora は次のソフトウェアを使用して構築されています。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;LGPL-3.0 は次のライセンスに基づいています:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>このコンピューターには、ページを開くための Web ブラウザーがありません。ページのアドレス:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>新しいフォルダーの名前を入力してください:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>新しい名前を入力してください:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>指定した名前の項目は既に存在します。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>ファイルの名前を変更できません</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>選択した項目を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>実行中のコマンドを停止しています...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 が時間内に停止しませんでした。保管庫は開いたままです。処理が終わったら、もう一度ロックしてください。</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>検索インデックスの作成が時間内に停止しませんでした。保管庫は開いたままです。処理が終わったら、もう一度ロックしてください。</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>開いているファイルをそれぞれの保管庫に格納しています...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>開いているファイルをまだ保管庫に格納中です。保管庫は開いたままです。処理が終わったら、もう一度ロックしてください。</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>%1 への変更を保管庫に格納できませんでした。変更が失われないよう、保管庫は開いたままです。ファイルをもう一度保存するか、別の場所にコピーを保存してください。</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>開いているファイルについて確認しています</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1 は保管庫から出された後に変更されましたが、受け入れ先の保管庫が開かれていません。変更を破棄しますか?</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> 破棄 </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> 保持 </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1 は保管庫から出された後に変更されました。新しいファイルとして %2 に戻しますか、それとも変更を破棄しますか?</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> 戻す </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>開いていたファイルをそれぞれの保管庫に戻しています...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>ログが有効になりました。ログ ファイルは次の場所に作成されます:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Web ページを開いています</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 は既に実行中です。</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>このアプリは Qarro Charger 上で実行されているため、読み取り専用モードです。</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前のファイルが既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>&apos;%2&apos; を &apos;%3&apos; に%1。</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動できませんでした</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>コピーできませんでした</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>項目をコピーしています...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>次の項目は、コピーまたは切り取りを行った場所にもうないため、スキップされました:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>移動できません</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>次の項目は、元の場所にもうないため、移動されませんでした:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>このアプリは Pellmor デバイス上で実行されているため、読み取り専用モードです。</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - オプション</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - バージョン情報</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>パスワードは変更されませんでした: %1 を読み取れません (err=%2)。</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>パスワードは変更されませんでした: %1 に書き込めません (err=%2)。ドライブは引き続き現在のパスワードで開くことができます。</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - パスワードの変更</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>入力された現在のパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>パスワードは変更されましたが、設定ファイル %1 に書き込めません: パスワードのヒントと変更日は保存されていません。</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>パスワードを変更する保管庫を選択してください。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>パスワードのヒント</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 のパスワードの有効期限が切れました。最高レベルのセキュリティを確保するため、パスワードは頻繁に変更することをお勧めします。今すぐ変更しますか?</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>使用中のフォルダーを待機しています</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>ファイル監視エラー</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>ドライブに書き込めません: %1 は読み取り専用モードです。</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>パスワードは変更されませんでした: %1 に書き込めず、古いキー ファイルもまだすべては元に戻せていません。ドライブは引き続き現在のパスワードで開くことができます。古いファイルは、次回ドライブのロックを解除したときに元に戻されます。</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>パスワードを変更しています...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>ドライブへの書き込みが遅いため、パスワードの変更に予想以上の時間がかかっています。処理が終わると、ウィンドウは再び使用できるようになります。</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>検索インデックスはまだ作成中です: すべての項目が検索結果に表示されるとは限りません。</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>検索インデックスの作成を停止しています...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>検索インデックスを作成しています...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>設定フォルダー %1 が破損しています: 別の場所へのリンクになっています。このフォルダーには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>ドライブ %1 に書き込めない (書き込み禁止になっているか、読み取り専用でマウントされている可能性があります) ため、このドライブに %2 をセットアップできません。</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>ドライブ %1 に書き込めません (書き込み禁止になっているか、読み取り専用でマウントされている可能性があります)。%2 は読み取り専用モードで実行されます: ファイルを開いたり取り出したりすることはできますが、ドライブ上のものは何も変更できません。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[言語の選択]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードを忘れた場合</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>マイ保管庫</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイ コンピューター</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>メイン ツール バー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>オンライン サポート...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>ファイルの保存先</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>更新プログラムの確認</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>ログオフ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>フォルダーへ移動...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>以前のバージョンを表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>データのバックアップ</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>データの復元</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>同期先の追加</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同期の状態</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>保管庫のバックアップ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>ここに保管庫を追加</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>ここにファイルを追加するか、フォルダーを作成します</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> はい </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてにはい</translation>
    </message>
    <message>
        <source> No </source>
        <translation> いいえ </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>ファイル参照の削除</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>保護されたファイル</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 使用中)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>検索インデックスの作成が完了するまでお待ちください...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - ファイル削除の確認</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB フラッシュ ドライブ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>現在の項目名が無効です。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名が重複しています。</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>この保管庫は読み取り専用モードです。</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1、保管庫の保護: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>ディスクの空き領域: %1 / %2 (%3% 使用中)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>この保管庫を読み込めませんでした。別のコンピューター上にあるか、元の保管庫ファイルが手動で削除された可能性があります。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>この保管庫を読み込めませんでした。別のコンピューター上にあるか、元の保管庫ファイルが手動で削除された可能性があります。エラー: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>この種類のファイルを開くエディターが見つからないため、アプリケーションで開けません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>フォルダー %1 を読み取れません: インデックス ファイルが破損しています。ファイルはドライブ上に残っており、保管庫を修復すると元に戻ります。</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>新しいデバイス ウィザードへようこそ。

このウィザードでは、新しいスタンドアロン フラッシュ ドライブの構成手順を案内します。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>以下の一覧から USB ドライブを選択してください </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ハードウェア ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Brindle は、USB フラッシュ ドライブをポータブルにするためにデータをダウンロードしてコピーしています。この処理には数分かかることがあります</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>セットアップ ファイルをダウンロードしています</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>フラッシュ ドライブにデータをコピーしています</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>デバイスは正常に構成されました。

このウィザードを閉じて、デバイスを取り外すことができます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - 新しいフラッシュ ドライブ</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>ドライブ %1 には既に保管庫があります。ドライブ上のものが失われないよう、再セットアップは行いません。</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>ドライブ %1 が見つからないか、現在は保管庫があります。このドライブには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>ダウンロードしたパッケージに %1 が含まれていません。ドライブには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>プログラム %1 を読み取れません。ドライブには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>%1 に書き込めません。フラッシュ ドライブが書き込み禁止になっていないことを確認してください。</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>このドライブの保管庫の一覧を保存できませんでした。</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>フラッシュ ドライブ %1 のデータをフラッシュできませんでした。</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>新しいフラッシュ ドライブをセットアップしています</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>失敗しました: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>インストールに失敗しました。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>ダウンロードの署名を確認できませんでした。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>パスワードの有効期限</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>有効期限 (日数):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = タイムアウト無効</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>アプリケーションのタイムアウト</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>タイムアウト (分):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>ファイル削除の確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>優先する暗号化方式:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 ビット</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 ビット</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 ビット</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 ビット</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>マウント オプション</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>マウント先</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>お気に入りフォルダー</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>ドライブ文字</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>バックアップの保持</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>バックアップの自動保持を有効にする</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保持するバックアップの数:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>バックアップ オプション</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>バックアップの場所</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Application Data</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>マイ ドキュメント</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>保管庫ごとのパスワードを有効にする</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>このオプションを有効にすると、保管庫ごとにパスワードを変更できます。</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自動ログイン</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>記憶したパスワードをリセット</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>このボタンは、ログイン画面で使用される記憶済みのパスワードを消去します</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>オンにすると、ログインするたびにアプリケーションが起動します</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>変更を有効にするには、アプリケーションを再起動する必要があります</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>パスワードのヒントをパスワードと同じにすることはできません</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>パスワードのヒントにパスワードを含めることはできません</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>半角英数字と記号を使用してください</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>このアプリケーションの実行中に問題が発生しました。
この問題を報告するには [OK] を、終了するには [キャンセル] をクリックしてください。

同じ問題が頻繁に発生し、再現方法がわかる場合は、
次の連絡先までお問い合わせください: </translation>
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
ダウンロード ページから最新のベータ版をダウンロードし、
最新のベータ版でも問題が発生するかどうかを確認してください。ベータ版の
ダウンロード リンクはダウンロード ページの下部にあります。

問題のデータ:
ファイル名: %1 (%2)
関数: %3 条件 %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>レポートを送信しています...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>レポートの送信</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>レポートは正常に送信されました。</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>レポートの送信中にエラーが発生しました。
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>このビルドの Lockora では、問題レポート サービスが設定されていません。レポートは送信されませんでした。</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>フォルダー %1 をドライブにフラッシュできません。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>ファイル %1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>ファイル %1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> - 保管庫のプロパティ</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - フォルダーのプロパティ</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>保管庫を修復しています</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>保管庫の読み込み</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>保管庫の場所にはアクセスできますが、保管庫を読み込めませんでした。保管庫の修復を試みますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保管庫が破損しています</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>保管庫の破損が検出されました。今すぐ保管庫の修復を試みますか?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>今すぐ修復</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>後で修復</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>孤立したファイルを削除</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>すべてにはい(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>すべてにいいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>リンクの場所をコピー(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;復元ウィザードへようこそ。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;このウィザードでは、以前のバックアップから現在のデータを復元する手順を案内します。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>バックアップ ファイルから復元する場所を選択し、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;復元するバックアップを選択し、[次へ] をクリックして続行してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>経過日数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択したバックアップの暗号化キーを使用できません。&lt;/p&gt;&lt;p&gt;キーのコピーはバックアップ内にありますが、パスワードで保護されています。&lt;/p&gt;&lt;p&gt;バックアップ作成時に使用していたパスワードを入力し、[次へ] をクリックして続行してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワード:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;入力したパスワードが正しくありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;前に戻って、もう一度お試しください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[復元] をクリックすると、選択した保管庫のすべてのデータがバックアップのデータに置き換えられます。&lt;/p&gt;&lt;p&gt;続行する前に変更が必要な場合は、[戻る] をクリックしてください。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;バックアップ データを復元しています。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用できる他のバックアップ ファイルはありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;データは正常に復元されました。&lt;br/&gt;&lt;/p&gt;&lt;p&gt;このウィザードを閉じて、復元されたデータにアクセスできます。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 復元ウィザード</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>復元する保管庫を選択してください</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>一覧にない他の保管庫</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>バックアップのキーを確認しています</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>復元する保管庫は、お使いの携帯電話のバックアップですか?</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>パスワードを確認しています</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>コピー処理の実行中です。完了するまで待ってから、復元処理を実行してください。</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>保管庫 %1 はこのドライブにもうありません。</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>復元された保管庫</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>この保管庫の復元先となるドライブがありません。</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>復元した保管庫を配置しています</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>復元は中止されました。</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>復元した保管庫のバージョン ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>復元した保管庫を開けません: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>保管庫の一覧を書き込んでいます</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>保管庫の一覧に書き込めません。再起動後、復元した保管庫が表示されない可能性があります。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>保管庫を元に戻しています</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>保管庫 %1 をもう一度開くことができませんでした。</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>保管庫を復元できませんでした。保管庫は以前の状態のままです。
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>保管庫を復元しています</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>復元した保管庫を開いています</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>バックアップを一覧表示しています</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>このバックアップでは保管庫の名前が「%1」になっていますが、これは保管庫の名前として使用できません。新しい保管庫として復元することはできません。</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>保管庫の以前の内容は %1 にあります。</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>保管庫を復元できませんでした。
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>保管庫 %1 の復元は待機時間の後に終了し、元に戻されました。保管庫は以前の状態のままです。</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>保管庫 %1 の復元は待機時間の後に終了し、元に戻せませんでした。保管庫の以前の内容は %2 にあります。</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>保管庫 %1 の同期が時間内に停止しませんでした。</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>保管庫 %1 を閉じることができませんでした: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>保管庫を元に戻しています。終了したらお知らせします。</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>保管庫 %1 の以前の復元は中断されました。その復元は元に戻され、保管庫はその復元の前の状態です。この復元をもう一度開始してください。</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>保管庫 %1 の以前の復元が完了しておらず、そのままの状態で残されています。保管庫の以前の内容は %2 にあります。</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>以前の復元を処理しています</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>以前の復元がまだ終了処理中です。ウィザードを閉じ、しばらくしてからこの復元をもう一度開始してください。</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>この保管庫はコンピューター上のフォルダーと同期されています。復元では前回の同期で記録された内容が除外されるため、次回の同期では保管庫とそれらのフォルダーが統合されます。何も削除されず、バックアップ以降に削除されたファイルは元に戻ります。</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>保管庫 %1 の復元は待機時間の後に終了しました。保管庫は開いたままで、復元は元に戻されていません。保管庫の以前の内容は %2 にあります。</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>保管庫は当面、復元されたままになります。復元は、次に保管庫のロックを解除したときに確定されます。</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>復元するファイルを以下から選択してください:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>復元 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>以前のバージョンを読み取れません。</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>保管庫のファイルに書き込めません。</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>メモリが不足しているため、ファイルを復元できません。</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>保管庫のインデックスを保存できません: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 - 以前のバージョンの復元</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (リビジョン %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>この以前のバージョンは復元できません: この保管庫のファイルではありません。</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>以前のバージョンを復元できませんでした。ファイルは元の状態のままです。
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>一時フォルダー %1 を使用できないため、保管庫のファイルをそれぞれのプログラムで開くことができません。</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>同期する変更を数えています</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>同期のスキャンを停止しています</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>同期するファイルの一覧を取得しています...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>同期しています</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>同期を停止しています</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>項目を復号しています...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>一部の項目を受け渡せませんでした:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>ロックを解除しています</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>ログインをブロックしています</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>ログインの試行回数が上限 (10 回) を超えました。1 分待ってから、もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>セキュリティが強化された新しい形式に保管庫がアップグレードされました。この保管庫は、このバージョン以降の %1 でのみ開くことができます。この保管庫を他のデバイスで使用する場合は、そのデバイスで最新バージョンの %1 またはコンパニオン モバイル アプリを実行する必要があります。</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>アップグレードの前にキー ファイルを %1 にコピーできませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>パスワードを確認しています...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>ドライブが時間内に応答しなかったため、保管庫は開かれませんでした。ドライブを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>キー ファイル %1 を読み取れません。</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>キー ファイル %1 に書き込めません。</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>保管庫の一覧を変換しています...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>ファイルシステム ファイルの読み取りに失敗しました (err=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>保管庫の一覧 %1 に書き込めません。</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>保管庫のキーをアップグレードしています...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>キーを取得できません</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>インデックス ファイルを読み取れません</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>キーのメタデータを取得できません</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>キーを設定できません</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>%1 にある保管庫のキーをアップグレードできませんでした (%2)。何も変更されていません。</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>中断されたキー ファイルの変更を完了できません: %1 の書き込みまたは読み取りができません。それ以外は何も変更されていません。</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>フラッシュ ドライブ上の保管庫が見つかりません。新しい保管庫を作成しますか?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>以前の復元を処理しています</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>「%1」: 中断された復元を元に戻しました。保管庫はその復元の前の状態です。</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>「%1」: 以前の復元が完了しておらず、そのままの状態で残されています。保管庫の以前の内容は %2 にあります。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle - 新しいバージョンを利用できます</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle - 更新の構成</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐ更新プログラムを確認</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>更新プログラムを確認する頻度を選択してください。</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>週に 1 回</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2 週間に 1 回</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>月に 1 回</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>確認しない</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>更新プログラムを確認しています... お待ちください</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンを利用できます</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 をご利用いただきありがとうございます
現在お使いのバージョンは %1 %2 です。現在利用できる更新プログラムはありません。
後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>更新プログラムの確認に失敗しました:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>このビルドの Lockora では、オンライン更新サービスが設定されていません。</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>フォルダー %1 は空ではありません。何も展開されていません。</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>パッケージ %1 を展開できませんでした:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>バイナリ ファイルを %1 に展開しました</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>更新プログラムを確認しています... お待ちください</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>更新プログラムを確認しています</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンを利用できます</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新の構成</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>更新の設定を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>更新プログラムをダウンロードしています...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>更新プログラムをダウンロードしています</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗しました: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>アプリケーションを更新できませんでした。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>ダウンロードの署名を確認できませんでした。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>アプリケーションは更新を適用して再起動します。</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>更新を開始できませんでした:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>中断された更新を完了できませんでした: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>バージョン %1 への更新はインストールされませんでした: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>中断されたバージョン %1 への更新を完了しました。</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>新しいバージョンを使用するには、%1 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1 はバージョン %2 に更新されました。</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>バージョン %1 への更新はインストールされましたが、ドライブ上のプログラムはバージョン %2 を示しています。</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>バージョン %1 への更新は中断されたため、インストールされませんでした。</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>このドライブでは %1 を更新できません: ドライブに書き込めません (書き込み禁止になっているか、読み取り専用でマウントされている可能性があります)。</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>実行中のプログラムが終了しませんでした</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>更新パッケージを読み取れませんでした</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>更新パッケージが破損しているか不完全です</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>更新パッケージがプログラムに属さないファイルを置き換えようとしました</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>ドライブ上のプログラムのファイルが通常のファイルではありません</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>ドライブに書き込めませんでした</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>更新が中断されました</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>理由は不明です</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>前回の更新の結果を読み取れませんでした。このドライブの %1 はバージョン %2 です。</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>ドライブがいっぱいです</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>更新のアドレス %1 は、ファイルを指す https アドレスではありません。</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>一時フォルダー %1 はプライベートではありません。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>ファイル %1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>ダウンロードが %1 にリダイレクトされたため、拒否しました。</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>%1 を実行可能にできません。</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>%1 を起動できません。</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>ダウンロードが %1 MiB を超えたため、停止しました。</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>更新パッケージにバージョンが記載されていません。</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>更新パッケージのバージョンは %1 で、提供されたバージョン %2 ではありません。</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>更新パッケージ (バージョン %1) は、このプログラム (バージョン %2) より新しくありません。</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>更新パッケージに署名ファイルがありません: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>更新パッケージを展開できませんでした: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>更新パッケージ内のファイル %1 は、このプログラムが信頼するキーで署名されていません。</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>この Lockora のビルドには、更新パッケージを確認するためのキーがありません。</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>更新パッケージに署名ファイルがありません。</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>更新パッケージの署名ファイルに署名が含まれていません。</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>更新パッケージが不完全です: レコードの途中で終わっています。</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>更新パッケージは、このプログラムが信頼するキーで署名されていないか、変更されています。</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>署名を確認するために更新パッケージを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>更新パッケージを保存できませんでした。</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>更新パッケージを展開できませんでした。</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>今すぐファイルの同期を開始します。</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>同期するファイルが %n 個あります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>保存先のフォルダーを選択してください:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>読み取り用にファイルを開けません %1
エラー: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>書き込み用にファイルを開けません %1
エラー: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>エラーはありません。</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>一般エラーです。</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>ファイル名に一部のプラットフォームで使用できない文字が含まれているため、コピーできません。</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>ファイルは既に存在します。</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>選択したファイルを暗号化できません。USB フラッシュ ドライブのファイル システムの制限か、ドライブがいっぱいであることが原因の可能性があります。</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>ファイルをコピーできません。</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>項目が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>コピー先のフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>無効なポインターです。</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>保管庫は書き込み禁止です。</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>キーが正しくありません。</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>項目は別のスレッドによってロックされています。</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>ディスクにデータを書き込めません。</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>ディスクからデータを読み取れません。</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>操作はキャンセルされました。</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>保管庫が見つかりません。</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>暗号化エラーです。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>ファイルが追加中に変更されました。</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>%1 のドライブがいっぱいです: 空き領域は %2 です。</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>%1 のドライブがいっぱいです。</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>%1 のドライブがいっぱいです: この操作には、そのドライブに %2 以上の空き領域が必要ですが、空き領域は %3 です。</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>%1 のドライブがいっぱいです: この操作には、そのドライブに %2 以上の空き領域が必要です。</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>保存先ドライブのファイル システムは、これほど大きなファイル (4 GiB 以上) を保存できません。</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>ファイル %1 は存在しません</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>ファイル [%1] は無効なため、開くことも復号することもできません。破損しているか、改ざんされているか、別のライセンスに属しています。
ファイル参照を削除するか、ドライブが接続されていることを確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>フォルダーは %n 階層より深く入れ子にすることはできません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>フォルダー情報を更新しています</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>推定残り時間:</translation>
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
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>同期が停止しました: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>同期はキャンセルされました。</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>保管庫が開いていません。</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>同期先の一覧を読み取れませんでした。</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>同期先が定義されていません。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>このコンピューターの同期先はありません。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>保管庫フォルダー %1 を読み取れません。</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>%1 で同期を開始しています: %2 から %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>同期状態ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同期に失敗しました: 同期先が存在しません</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 をスキップしました: ファイルでもフォルダーでもありません</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>%1 をスキップしました: 大文字と小文字だけが異なる別の項目があります</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>保管庫内にフォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>%1 をスキップしました: コンピューター上の該当する場所が通常のフォルダーではありません</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 を保管庫からディスクの %2 にコピーします</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>%1 をコンピューターにコピーできませんでした: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 をディスクから保管庫の %2 にコピーします</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>%1 を保管庫にコピーできませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>保管庫のインデックスを保存できませんでした (エラー %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>同期状態ファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>%1 でスキャンを開始しています: %2 から %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 は同期中に変更されたため、次回の実行に持ち越されます</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>同期に失敗しました: フォルダー %1 を読み取れません (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>同期に失敗しました: %1 には別のドライブがマウントされています</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>フォルダー %1 は既に保管庫 %2 と同期されています。</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>フォルダー %1 は、既に保管庫 %3 と同期されている %2 を含んでいるか、その中にあります。</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同期の進行状況:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同期</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>保管庫を同期しています (%1/%2)</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>同期された項目はありません</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同期は正常に完了しました。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復は正常に完了しました。</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - ファイル削除の確認</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>削除しない</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>選択内容を記憶して今後確認しない</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>%1 をスキップしました: 保管庫内にもうありません</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 をスキップしました: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>保管庫内のフォルダー %1 を残しました: 空ではありません</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>保管庫から %1 を削除</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>保管庫から %1 を削除できませんでした</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>保管庫から %1 を削除しない</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>%1 をスキップしました: コンピューター上にもうありません</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 をスキップしました: ファイルでもフォルダーでもありません</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>コンピューター上のフォルダー %1 を残しました: 空ではありません</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>ディスクから %1 を削除</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>コンピューターから %1 を削除できませんでした</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>ディスクから %1 を削除しない</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>同期は完了しませんでした。理由は進行状況のログで確認できます。</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>以下のフォルダーは保管庫から完全に削除されます。続行しますか?
続行すると、このフォルダーは回復できなくなります。

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>以下のファイルは保管庫から完全に削除されます。続行しますか?
続行すると、このファイルは回復できなくなります。

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>以下のフォルダーはコンピューターから完全に削除されます。続行しますか?
続行すると、このフォルダーは回復できなくなります。

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>以下のファイルはコンピューターから完全に削除されます。続行しますか?
続行すると、このファイルは回復できなくなります。

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>同期はキャンセルされました: 残りの削除は実行されませんでした。</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>修復が完了しました。</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>インデックス ファイルの修復を開始します</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>保管庫が開いていません。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>データ ファイルが見つからないため、1 個の項目を保管庫から削除しました:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>データ ファイルが見つからないため、%n 個の項目を保管庫から削除しました:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>%1 を削除しました: データ ファイルが見つかりません</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>開いているファイルをそれぞれの保管庫に格納しています...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>保管庫「%1」は開いたままです: 開いているファイルをまだこの保管庫に格納中です。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用していた USB ドライブが取り外されたため、%1 を続行できません。[OK] をクリックすると %1 を終了します</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>ファイル %1 を読み取れません。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>コピーはキャンセルされました。</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>この保管庫の以前の復元は中断されました。次に保管庫のロックを解除したときに元に戻されます。保管庫をロックしてからロック解除し、もう一度復元してください。保管庫の以前の内容は %1 にあります。</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>この保管庫の以前の復元が完了しておらず、そのフォルダーはそのままの状態で残されています。保管庫の以前の内容は %1 にあります。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>%1 と同じ場所で復元を準備できません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>フォルダー %1 に書き込めません。</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>このバックアップを復元するための空き領域が不足しています: %1 必要ですが、空きは %2 です。</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>復元した保管庫のキー ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>このバックアップの保管庫インデックスを、バックアップのキーで開けません。</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>復元した保管庫をディスクに書き込めません。</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>復元した保管庫のコピーの準備ができていません。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>保管庫フォルダー %1 を置き換えられません。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>保管庫フォルダー %1 を元に戻せません: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>保管庫フォルダー %1 を置き換えられません: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>保管庫フォルダー %1 を元に戻せません: 復元の記録がなくなっています。</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>保管庫フォルダー %1 を元に戻せません: その後、このフォルダーの別の復元が開始されました。</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>復元した保管庫が所定の場所にありません。</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>%1 の復元を記録できません。</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>フォルダー名:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>フル パス:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>合計記憶域:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>保管庫のパスワードの設定</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>保管庫の修復</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>暗号化の種類:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>合計記憶域:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>物理フル パス:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保管庫のバージョン:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同期先:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>ローカル フォルダー</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保管庫フォルダー</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>フォルダー %1 はプログラムの設定フォルダーを含んでいるか、その中にあるため、同期できません。</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>フォルダー %1 は保管庫を含んでいるか、保管庫の中にあるため、同期できません。</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>フォルダー %1 は既にこの保管庫と同期されています。</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>同期先を追加できませんでした: 保管庫の同期先一覧を%1できません。</translation>
    </message>
    <message>
        <source>read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>written</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>この同期先は、保管庫の一覧にもうありません。</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>同期先を削除できませんでした: 保管庫の同期先一覧を%1できません。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>キーを暗号化するための新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度お試しのうえ、パスワードを入力してください</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>保管庫のパスワードを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>保管庫を最新バージョンにアップグレードしますか?</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>保管庫はアップグレードされませんでした: フォルダー %1 を読み取れません。</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>保管庫はアップグレードされませんでした: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復の進行状況</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>フォルダー %1 を読み取れません</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>保管庫は修復されませんでした: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>保管庫のパスワードを保存しています</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>保管庫をアップグレードしています</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>保管庫を修復しています</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>保管庫「%1」の修復がしばらく進んでいません。ドライブが応答していない可能性があります。修復には停止を指示しました。ドライブが応答すると終了し、その結果をお知らせします。</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>保管庫「%1」の修復が完了しました。</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>保管庫「%1」の修復は最後まで終わらずに停止しました。それまでの処理は保存されています。完了するには、もう一度保管庫を修復してください。</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>同期先を追加しています</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>ユーザー ログイン</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>メール アドレスを入力してください:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>パスワードを入力してください:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>パスワードをリセットするには、下のリンクをクリックしてください</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>パスワードのリセット</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>パスワードまたはメール アドレスが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>パスワードまたはメール アドレスが入力されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>クラウド ログイン サービスに接続できません。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>試行回数の上限を超えました。1 分待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>パスワードまたはメール アドレスが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>このビルドの Lockora では、クラウド ログイン サービスが設定されていません。</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>応答コードが正しくありません。</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>Lockora へようこそ</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>この製品を使用すると、大切なドキュメント、写真、その他のファイルをパスワードで保護できます。付属のバックアップ ユーティリティを使用して、データをバックアップすることもできます。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>以下の使用許諾契約をよくお読みください</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>使用許諾契約を読み、同意します</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>使用許諾契約と次の内容を読み、同意します: </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>プライバシーに関する声明</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>データ保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>ファイルを保護する 4 つの方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>ファイルをメイン画面にドラッグ アンド ドロップする</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>ファイルをコピーしてメイン画面に貼り付ける</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>[ファイルの追加] ボタンをクリックして、ファイルを参照して追加する</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>[データのバックアップ] を使用して、データを損失から守る</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
</TS>
