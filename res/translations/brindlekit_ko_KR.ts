<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ - 정보</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>개인정보처리방침</translation>
    </message>
    <message>
        <source>License</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>타사 소프트웨어</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>%1 폴더를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>%1 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>%1 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>메모리가 부족하여 %1을(를) 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>복사가 취소되었습니다.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>%1 파일에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>%1 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>난수 생성기에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>보관함 키를 백업에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>백업을 디스크에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>보관함에 데이터가 없으므로 백업할 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>%1 보관함이 없습니다.</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>‘%1’ 보관함을 저장하는 중</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>보관함을 저장할 수 없어 백업하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>백업하는 중...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>‘%1’ 보관함을 백업하는 중</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>‘%1’ 보관함의 크기를 측정하는 중</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>오래된 백업을 제거하는 중</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>백업이 취소되었습니다. 백업이 만들어지지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>보관함을 저장하는 중이어서 백업이 만들어지지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>백업을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>백업 위치에 백업 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>보관함을 복원하는 중</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>이전 버전을 복원하는 중</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>보관함 목록을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>암호 만들기</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>암호를 만드십시오:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>암호를 확인하십시오:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;암호 힌트는 본인에게는 암호를 떠올리게 하되 다른 사람에게는 알 수 없을 만큼 모호해야 합니다.&lt;/p&gt;&lt;p&gt;예: 암호 &lt;b&gt;Blue#Harbour1987&lt;/b&gt;에 대한 힌트 &lt;b&gt;첫 배, 우리가 만난 해&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자를 초과하여 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영숫자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용(#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>&quot;%1&quot;은(는) 이름에 &quot;|&quot;가 포함되어 있어 복사, 잘라내기 또는 끌기를 할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>현재 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>새 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>새 암호를 다시 입력하십시오:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;암호 힌트는 본인에게는 암호를 떠올리게 하되 다른 사람에게는 알 수 없을 만큼 모호해야 합니다.&lt;/p&gt;&lt;p&gt;예: 암호 &lt;b&gt;Blue#Harbour1987&lt;/b&gt;에 대한 힌트 &lt;b&gt;첫 배, 우리가 만난 해&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자를 초과하여 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영숫자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용(#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>항목을 이동하는 중...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>파일을 복사하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>항목을 이동하는 중...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>항목을 처리하는 중...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>항목을 복사하는 중...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>&apos;%2&apos;을(를) &apos;%3&apos;(으)로 %1!</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>이동할 수 없습니다</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 항목이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 예 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 아니요 </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>이동하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>복사하지 못했습니다</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>다른 프로그램을 위해 항목을 암호 해독하는 중</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>이 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>이 질문을 다시 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>보관함 목록을 저장하는 중</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>드라이브가 제시간에 응답하지 않았습니다. 작업은 백그라운드에서 계속됩니다.</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>‘%1’ 보관함을 로드하는 중</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>‘%1’ 보관함을 저장하는 중</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>%1 보관함을 저장할 수 없습니다. 저장할 수 있을 때까지 변경 내용이 유지됩니다. 오류: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>보관함 목록을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>이 보관함을 로드할 수 없습니다. 다른 컴퓨터에 있거나 원래 보관함 파일이 수동으로 제거되었을 수 있습니다. 오류: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>파일 명령</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>처리 중인 파일을 기다리는 중</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>드라이브가 제시간에 응답하지 않아 보관함을 열지 않았습니다. 드라이브를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 지정한 이름의 보관함이 이미 있습니다. 다른 보관함 이름을 지정하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 같은 이름의 보관함이 이미 있습니다.
새 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>이 보관함을 추가할 수 없습니다. 오류: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> - 사용자 로그인</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>클라우드 계정에 로그인하는 중</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>클라우드 계정에 연결하는 중</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>이 보관함의 암호가 올바르지 않습니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>보관함 키를 확인하는 중...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>다시 시도하십시오.</translation>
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
        <translation>파일 목록을 만드는 중</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1은(는) 폴더도 파일도 아닙니다. 이 앱은 폴더나 파일만 암호화합니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>다음 링크는 제외되었습니다:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>숨김 파일과 폴더는 보관함에 추가되지 않습니다. 제외된 항목: %1개, 위치:
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>암호화하는 중...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>파일을 확인하는 중</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 파일 이름에 일부 플랫폼에서 허용되지 않는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>선택한 파일을 암호화할 수 없습니다. USB 플래시 드라이브 파일 시스템의 제한 때문이거나 드라이브가 가득 찼기 때문일 수 있습니다.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>여기에 파일을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 암호화할 파일 선택</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>선택한 파일을 다음 위치에 꺼냈습니다: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>항목 목록을 만드는 중</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1에서 선택한 항목 중 일부를 꺼낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>%1 파일 이름에 일부 플랫폼에서 허용되지 않는 문자가 포함되어 있어 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>폴더를 준비하는 중</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1에서 지정한 경로에 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>폴더에 &apos;%1&apos; 파일이 이미 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>암호 해독하는 중...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>파일을 꺼낼 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>%1 폴더를 자기 자신 안에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>파일을 이동하는 중...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>파일을 복사하는 중...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>다음 파일을 이동할 수 없습니다:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>다음 파일을 복사할 수 없습니다:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>해당 프로그램에서 파일을 여는 중</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>%1용 프로그램이 아직 시작되지 않았습니다. 프로그램이 시작되면 파일이 열립니다.</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>열려 있는 파일을 보관함에 저장하는 중...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>%1의 변경 내용이 아직 보관함에 저장되지 않았으므로 파일을 다시 열지 않습니다. 변경 내용은 현재 열려 있는 복사본에 유지됩니다.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>임시 폴더 %1을(를) 사용할 수 없으므로 보관함 파일을 해당 프로그램에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>%1 파일을 임시 폴더에 암호 해독할 수 없습니다.</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>이 형식의 파일을 열 수 있는 편집기를 찾을 수 없어 응용 프로그램에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>[%1] 파일이 잘못되어 열거나 암호 해독할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1에 &apos;%2&apos; 파일이 이미 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>열려 있는 파일을 해당 보관함에 저장하는 중...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1이(가) 아직 해당 프로그램에서 열려 있습니다. 지금부터 그 프로그램에서 저장하는 변경 내용은 보관함에 저장되지 않습니다. 잠그거나 끝낼 때 파일을 보관함에 다시 넣을지 묻습니다.</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1이(가) 더 이상 보관함에 없으므로 해당 프로그램에서 저장한 변경 내용이 저장되지 않았습니다. 잠그거나 끝낼 때 파일을 보관함에 다시 넣을지 묻습니다.</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>모든 파일을 추가할 수는 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>%1 파일이 추가되는 동안 변경되어 저장되지 않았습니다. 파일이 더 이상 변경되지 않을 때 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>파일을 꺼낼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>이전 버전의 보관함이 발견되었습니다.
Lockora 웹 사이트에서 업그레이드 방법을 확인하십시오.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>%1 폴더의 이름을 %2(으)로 바꿀 수 없습니다. 플래시 드라이브가 쓰기 금지되어 있지 않은지 확인하십시오.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>%1에 쓸 수 없습니다. 플래시 드라이브가 쓰기 금지되어 있지 않은지 확인하십시오.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - 최종 사용자 사용권 계약</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 암호 만들기</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>플래시 드라이브에 이미 보관함이 있어 %1을(를) 계속할 수 없습니다. 보관함을 제거하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>이 보관함의 암호가 올바르지 않습니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>보관함 잠금을 해제하려면 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>보관함 키를 업그레이드하는 중...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>이 보관함의 인덱스 파일을 찾을 수 없습니다. 복구를 실행하십시오.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>플래시 드라이브에 보관함이 이미 있습니다. 이 보관함을 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 이 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>플래시 드라이브가 포맷되어 있고 쓰기 금지되어 있지 않은지 확인하십시오.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>설정을 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 사용 방법</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>%1 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>대상 폴더 %1을(를) 만들 수 없습니다. 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>대상 폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>원본 파일 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>패키지가 레코드 중간에서 끝납니다.</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>레코드 경로가 손상되었습니다.</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>레코드 경로 &quot;%1&quot;이(가) 거부되었습니다.</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>%1의 레코드 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>링크 레코드 %1이(가) 손상되었습니다.</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>레코드 경로 &quot;%1&quot;이(가) 거부되었습니다. %2은(는) 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>%1 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>레코드 %1의 선언된 크기는 %2바이트입니다.</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>출력 파일 %1을(를) 열 수 없습니다. 이미 있습니다.</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>출력 파일 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>%1에 쓰는 동안 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>데이터 압축 풀기(inflate)에 실패했습니다.</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>레코드 %1이(가) 손상되었습니다. 데이터가 일찍 끝납니다.</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>레코드 %1이(가) 손상되었습니다.</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>레코드 %1의 압축을 풀면 선언된 크기를 초과합니다.</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>레코드 %1의 압축을 풀면 %3바이트가 아니라 %2바이트가 됩니다.</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>사용 중인 항목을 기다리는 중...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>원격 서버 연결 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>서버의 인증서를 신뢰할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1이(가) 더 이상 보관함에 없습니다.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>취소되었습니다.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>%1 이름이 너무 길어 이 위치의 파일 이름으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>%1을(를) 암호 해독할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1은(는) 파일도 폴더도 아닙니다.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 파일 이름에 일부 플랫폼에서 허용되지 않는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 폴더에 일부 플랫폼에서 허용되지 않는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>여기에 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>새 폴더의 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>지정한 이름의 폴더가 이미 있습니다. 다른 폴더 이름을 지정하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>새 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>파일 이름 확장명이 변경됩니다. 이름을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>지정한 이름의 항목이 이미 있습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>보관함 목록을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] 보관함을 삭제하도록 선택했습니다. 이 보관함에 있는 모든 파일도 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>보관함의 파일을 제거하는 중</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>%1 보관함의 일부 파일을 %2에서 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>타사 소프트웨어</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora는 자유 소프트웨어입니다. 자유 소프트웨어 재단(Free Software Foundation)이 발표한 GNU General Public License 버전 3 또는 (선택에 따라) 그 이후 버전의 조건에 따라 재배포하거나 수정할 수 있습니다.&lt;/p&gt;&lt;p&gt;Lockora는 유용하게 사용되기를 바라며 배포되지만, 상품성이나 특정 목적에의 적합성에 대한 묵시적 보증을 포함하여 어떠한 보증도 제공하지 않습니다. 자세한 내용은 아래의 GNU General Public License를 참조하십시오.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt는 아래에 제공된 GNU Lesser General Public License 버전 3(LGPL-3.0)에 따라 사용됩니다. 소스 코드는 &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; 및 시스템의 패키지 소스에서 얻을 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL은 아래에 제공된 Apache License 2.0에 따라 라이선스가 부여됩니다. 소스 코드는 &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;에서 얻을 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora는 다음 소프트웨어를 사용하여 빌드되었습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;LGPL-3.0은 다음 라이선스를 기반으로 합니다:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>이 컴퓨터에 페이지를 열 웹 브라우저가 없습니다. 페이지 주소:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>새 폴더의 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; 폴더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>새 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>지정한 이름의 항목이 이미 있습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>파일 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>실행 중인 명령을 중지하는 중...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1이(가) 제시간에 중지되지 않았습니다. 보관함은 열린 상태로 유지됩니다. 작업이 끝나면 다시 잠그십시오.</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>검색 인덱스 작성이 제시간에 중지되지 않았습니다. 보관함은 열린 상태로 유지됩니다. 작업이 끝나면 다시 잠그십시오.</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>열려 있는 파일을 해당 보관함에 저장하는 중...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>열려 있는 파일을 아직 보관함에 저장하는 중입니다. 보관함은 열린 상태로 유지됩니다. 작업이 끝나면 다시 잠그십시오.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>%1의 변경 내용을 보관함에 저장할 수 없습니다. 변경 내용이 손실되지 않도록 보관함은 열린 상태로 유지됩니다. 파일을 다시 저장하거나 다른 위치에 복사본을 보관하십시오.</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>열려 있는 파일에 대해 묻는 중</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1이(가) 보관함에서 나온 후 변경되었지만, 이를 받을 열린 보관함이 없습니다. 변경 내용을 버리시겠습니까?</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> 버리기 </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> 유지 </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1이(가) 보관함에서 나온 후 변경되었습니다. 새 파일로 %2에 다시 넣으시겠습니까, 아니면 변경 내용을 버리시겠습니까?</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> 다시 넣기 </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>열려 있던 파일을 해당 보관함에 다시 넣는 중...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>로깅을 사용하도록 설정했습니다. 로그 파일은 다음 위치에 만들어집니다:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>웹 페이지를 여는 중</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1이(가) 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>이 앱은 Qarro Charger에서 실행 중이므로 읽기 전용 모드입니다.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>&apos;%2&apos;을(를) &apos;%3&apos;(으)로 %1!</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>이동하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>복사하지 못했습니다</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>항목을 이동하는 중...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>항목을 복사하는 중...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>다음 항목은 복사하거나 잘라낸 위치에 더 이상 없어서 건너뛰었습니다:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>이동할 수 없습니다</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>다음 항목은 원래 위치에 더 이상 없어서 이동하지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>이 앱은 Pellmor 장치에서 실행 중이므로 읽기 전용 모드입니다.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 옵션</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 정보</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>암호가 변경되지 않았습니다. %1을(를) 읽을 수 없습니다(err=%2).</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>암호가 변경되지 않았습니다. %1에 쓸 수 없습니다(err=%2). 현재 암호로 계속 드라이브를 열 수 있습니다.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 암호 변경</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>입력한 현재 암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>암호가 변경되었지만 설정 파일 %1에 쓸 수 없습니다. 암호 힌트와 변경 날짜가 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>암호를 변경할 보관함을 선택하십시오.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>암호 힌트</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 암호가 만료 날짜에 도달했습니다. 최고 수준의 보안을 유지하려면 암호를 자주 변경하는 것이 좋습니다. 지금 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>사용 중인 폴더를 기다리는 중</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>파일 감시 오류</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>드라이브에 쓸 수 없습니다. %1은(는) 읽기 전용 모드입니다.</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>암호가 변경되지 않았습니다. %1에 쓸 수 없으며, 이전 키 파일을 아직 모두 되돌리지 못했습니다. 현재 암호로 계속 드라이브를 열 수 있습니다. 이전 파일은 다음에 드라이브 잠금을 해제할 때 되돌려집니다.</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>암호를 변경하는 중...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>드라이브의 쓰기 속도가 느려 암호 변경이 예상보다 오래 걸리고 있습니다. 작업이 끝나면 창을 다시 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>검색 인덱스를 아직 작성하는 중입니다. 검색에서 일부 항목을 찾지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>검색 인덱스 작성을 중지하는 중...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>검색 인덱스를 작성하는 중...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>설정 폴더 %1이(가) 손상되었습니다. 다른 위치에 대한 링크입니다. 이 폴더에는 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>%1 드라이브에 쓸 수 없으므로(쓰기 금지되어 있거나 읽기 전용으로 마운트되었을 수 있음) 이 드라이브에 %2을(를) 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>%1 드라이브에 쓸 수 없습니다(쓰기 금지되어 있거나 읽기 전용으로 마운트되었을 수 있음). %2은(는) 읽기 전용 모드로 실행됩니다. 파일을 열고 꺼낼 수는 있지만 드라이브의 내용은 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[언어 선택]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>암호 입력</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>내 보관함</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>기본 도구 모음</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>온라인 지원 받기...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>파일 저장 위치</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>로그오프</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>폴더로 이동...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>이전 버전 표시</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>홈으로</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>데이터 백업</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>데이터 복원</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>동기화 대상 추가</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>동기화 상태</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>보관함 백업</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>여기에 보관함 추가</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>여기에 파일을 추가하거나 폴더를 만드십시오</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 예 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 아니요 </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>파일 참조 삭제</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>보호된 파일</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 사용 중)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>검색 인덱스 작성이 끝날 때까지 기다리십시오...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB 플래시 드라이브</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>현재 항목 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>항목 이름이 중복됩니다.</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>이 보관함은 읽기 전용 모드입니다.</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1, 보관함 보호: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>디스크 공간 %2 중 %1 사용 가능 (%3% 사용 중)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>이 보관함을 로드할 수 없습니다. 다른 컴퓨터에 있거나 원래 보관함 파일이 수동으로 제거되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>이 보관함을 로드할 수 없습니다. 다른 컴퓨터에 있거나 원래 보관함 파일이 수동으로 제거되었을 수 있습니다. 오류: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>이 형식의 파일을 열 수 있는 편집기를 찾을 수 없어 응용 프로그램에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>%1 폴더를 읽을 수 없습니다. 인덱스 파일이 손상되었습니다. 파일은 드라이브에 그대로 남아 있으며, 보관함을 복구하면 다시 나타납니다.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>새 장치 마법사를 시작합니다.

이 마법사는 새 독립형 플래시 드라이브를 구성하는 과정을 안내합니다.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>아래 목록에서 USB 드라이브를 선택하십시오 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>하드웨어 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Brindle에서 USB 플래시 드라이브를 휴대용으로 만들기 위해 데이터를 다운로드하고 복사하는 중입니다. 이 작업은 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>설치 파일을 다운로드하는 중</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>플래시 드라이브에 데이터를 복사하는 중</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>장치가 구성되었습니다.

이제 이 마법사를 닫고 장치를 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - 새 플래시 드라이브</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>%1 드라이브에 이미 보관함이 있습니다. 드라이브의 내용이 손실되지 않도록 다시 설정하지 않습니다.</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>%1 드라이브가 더 이상 없거나 이제 보관함이 있습니다. 이 드라이브에 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>다운로드한 패키지에 %1이(가) 없습니다. 드라이브에 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>%1 프로그램을 읽을 수 없습니다. 드라이브에 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 이 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>%1에 쓸 수 없습니다. 플래시 드라이브가 쓰기 금지되어 있지 않은지 확인하십시오.</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>이 드라이브의 보관함 목록을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>%1 플래시 드라이브의 데이터를 플러시할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>새 플래시 드라이브를 설정하는 중</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>다운로드 서명을 확인하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>암호 만료</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>만료 기간(일):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 시간 제한 사용 안 함</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>응용 프로그램 시간 제한</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>시간 제한(분):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인 메시지</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>파일 삭제 확인</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>기본값으로 복원</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>기본 암호화 방법:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128비트</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256비트</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512비트</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024비트</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>마운트 옵션</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>마운트 위치</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>즐겨찾기 폴더</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>드라이브 문자</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>백업 보존</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>자동 백업 보존 사용</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>보존할 백업 수:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>백업 옵션</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>백업 위치</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Application Data</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>내 문서</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>보관함별 암호 옵션 사용</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>이 옵션을 사용하면 사용자가 개별 보관함의 암호를 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>저장된 암호 재설정</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>이 단추는 로그인 화면에 제공되는 저장된 암호를 지웁니다.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>로그인할 때 시작</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>선택하면 로그인할 때마다 응용 프로그램이 시작됩니다.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>변경 내용을 적용하려면 응용 프로그램을 다시 시작해야 합니다.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>암호 힌트는 암호와 같을 수 없습니다.</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>암호 힌트에 암호를 포함할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>영문자를 사용하십시오.</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>이 응용 프로그램을 실행하는 동안 문제가 발생했습니다.
이 문제를 보고하려면 [확인]을, 종료하려면 [취소]를 클릭하십시오.

같은 문제가 자주 발생하고 재현 방법을 알려 주실 수 있으면
다음 연락처로 문의하십시오: </translation>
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
다운로드 페이지에서 최신 베타 버전을 다운로드하여
최신 베타 버전에서도 문제가 발생하는지 확인하십시오. 베타 릴리스의
다운로드 링크는 다운로드 페이지 맨 아래에 있습니다.

문제 데이터:
파일 이름: %1 (%2)
함수: %3 조건 %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>보고서를 보내는 중...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>보고서 보내기</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>보고서를 보냈습니다.</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>보고서를 보내는 동안 오류가 발생했습니다.
%2(%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>이 Lockora 빌드에는 문제 보고 서비스가 설정되어 있지 않습니다. 보고서를 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>%1 폴더를 드라이브에 플러시할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>%1 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>%1 파일에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> - 보관함 속성</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 폴더 속성</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>보관함을 복구하는 중</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>보관함 로드</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>보관함 위치에 액세스할 수 있지만 보관함을 로드할 수 없습니다. 보관함을 복구하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>보관함이 손상되었습니다!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>보관함 손상이 감지되었습니다. 지금 보관함을 복구하시겠습니까?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>지금 복구</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>나중에 복구</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>분리된 파일 제거</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>시작하는 중...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>모두 예(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>모두 아니요(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>다시 설정</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>링크 위치 복사(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복원 마법사를 시작합니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;이 마법사는 이전 백업에서 현재 데이터를 복원하는 과정을 안내합니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>백업 파일에서 복원할 위치를 선택하고 [다음]을 클릭하여 계속하십시오.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복원할 백업을 선택하고 [다음]을 클릭하여 계속하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>경과 기간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 백업의 암호화 키를 사용할 수 없습니다.&lt;/p&gt;&lt;p&gt;키의 복사본이 백업에 있지만 암호로 보호되어 있습니다.&lt;/p&gt;&lt;p&gt;백업을 만들 때 사용하던 암호를 입력하고 [다음]을 클릭하여 계속하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;암호:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;입력한 암호가 올바르지 않습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이전 단계로 돌아가서 다시 시도하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[복원]을 클릭하면 선택한 보관함의 모든 데이터가 백업의 데이터로 바뀝니다.&lt;/p&gt;&lt;p&gt;계속하기 전에 변경이 필요하면 [뒤로]를 클릭하십시오.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;백업 데이터를 복원하는 중입니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;사용할 수 있는 다른 백업 파일이 없습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;데이터가 복원되었습니다.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;이제 이 마법사를 닫고 복원된 데이터에 액세스할 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 복원 마법사</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>복원할 보관함을 선택하십시오</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>목록에 없는 다른 보관함</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>백업의 키를 확인하는 중</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>복원하려는 보관함이 휴대폰의 백업입니까?</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>암호를 확인하는 중</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>복사 작업이 진행 중입니다. 작업이 끝날 때까지 기다린 후 복원 과정을 실행하십시오.</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>%1 보관함이 더 이상 이 드라이브에 없습니다.</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>복원된 보관함</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>이 보관함을 복원할 드라이브가 없습니다.</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>복원된 보관함을 배치하는 중</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>복원이 중지되었습니다.</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>복원된 보관함의 버전 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>복원된 보관함을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>보관함 목록을 쓰는 중</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>보관함 목록을 쓸 수 없습니다. 다시 시작한 후 복원된 보관함이 표시되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 이 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>보관함을 원래대로 되돌리는 중</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>%1 보관함을 다시 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>보관함을 복원할 수 없습니다. 보관함은 이전 상태 그대로입니다.
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>보관함을 복원하는 중</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>복원된 보관함을 여는 중</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>백업 목록을 만드는 중</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>이 백업에 지정된 보관함 이름 ‘%1’은(는) 보관함 이름으로 사용할 수 없습니다. 새 보관함으로 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>보관함의 이전 내용은 %1에 있습니다.</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>보관함을 복원할 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>%1 보관함의 복원이 대기 시간이 지난 후에 끝나서 취소되었습니다. 보관함은 이전 상태 그대로입니다.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>%1 보관함의 복원이 대기 시간이 지난 후에 끝났으며 취소할 수 없었습니다. 보관함의 이전 내용은 %2에 있습니다.</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>%1 보관함의 동기화가 제시간에 중지되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>%1 보관함을 닫을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>보관함을 원래대로 되돌리는 중입니다. 완료되면 알려 드립니다.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>%1 보관함의 이전 복원이 중단되었습니다. 해당 복원을 취소했으며 보관함은 그 복원 이전 상태입니다. 이 복원을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>%1 보관함의 이전 복원이 완료되지 않아 그대로 남아 있습니다. 보관함의 이전 내용은 %2에 있습니다.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>이전 복원을 정리하는 중</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>이전 복원이 아직 끝나는 중입니다. 마법사를 닫고 잠시 후 이 복원을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>이 보관함은 컴퓨터의 폴더와 동기화되어 있습니다. 복원할 때 마지막 동기화에서 기록된 내용은 제외되므로 다음 동기화에서 보관함과 해당 폴더가 병합됩니다. 아무것도 삭제되지 않으며, 백업 이후에 삭제된 파일이 다시 나타납니다.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>%1 보관함의 복원이 대기 시간이 지난 후에 끝났습니다. 보관함은 아직 열려 있으며 복원은 취소되지 않았습니다. 보관함의 이전 내용은 %2에 있습니다.</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>보관함은 당분간 복원된 상태로 유지됩니다. 복원은 다음에 보관함 잠금을 해제할 때 정리됩니다.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>아래에서 복원할 파일을 선택하십시오:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>복원 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>이전 버전을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>보관함의 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>메모리가 부족하여 파일을 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>보관함의 인덱스를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 - 이전 버전 복원</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1(리비전 %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>이 이전 버전은 복원할 수 없습니다. 이 보관함의 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>이전 버전을 복원할 수 없습니다. 파일은 이전 상태 그대로입니다.
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>임시 폴더 %1을(를) 사용할 수 없으므로 보관함 파일을 해당 프로그램에서 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>동기화할 변경 내용을 세는 중</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>동기화 검사를 중지하는 중</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>동기화할 파일 목록을 가져오는 중...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>동기화하는 중</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>동기화를 중지하는 중</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>항목을 암호 해독하는 중...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>일부 항목을 전달할 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>잠금 해제하는 중</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>로그인을 차단하는 중</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>최대 로그인 시도 횟수(10회)를 초과했습니다. 1분 후에 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>보관함이 보안이 향상된 새 형식으로 업그레이드되었습니다. 이 보관함은 이 버전 이상의 %1에서만 열 수 있습니다. 이 보관함을 다른 장치에서 사용하는 경우 해당 장치에서 최신 버전의 %1 또는 관련 모바일 앱을 실행해야 합니다.</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>업그레이드하기 전에 키 파일을 %1에 복사할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>암호를 확인하는 중...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>드라이브가 제시간에 응답하지 않아 보관함을 열지 않았습니다. 드라이브를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>%1 키 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>%1 키 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>보관함 목록을 변환하는 중...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>파일 시스템 파일을 읽지 못했습니다(err=%1).</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>보관함 목록 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>보관함 키를 업그레이드하는 중...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>키를 가져올 수 없음</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>인덱스 파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>키 메타데이터를 가져올 수 없음</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>키를 설정할 수 없음</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>%1에 있는 보관함의 키를 업그레이드할 수 없습니다(%2). 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>중단된 키 파일 변경을 완료할 수 없습니다. %1을(를) 쓰거나 읽을 수 없습니다. 그 밖에는 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>플래시 드라이브에 보관함이 없습니다. 새 보관함을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 이 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>이전 복원을 정리하는 중</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>&quot;%1&quot;: 중단된 복원을 취소했습니다. 보관함은 해당 복원 이전 상태입니다.</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>&quot;%1&quot;: 이전 복원이 완료되지 않아 그대로 남아 있습니다. 보관함의 이전 내용은 %2에 있습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle - 업데이트 구성</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>업데이트를 얼마나 자주 확인하시겠습니까?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>매주 한 번</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2주에 한 번</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>매월 한 번</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>업데이트를 확인하는 중... 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1을(를) 사용해 주셔서 감사합니다.
현재 %1 %2을(를) 사용하고 있습니다. 현재 사용 가능한 업데이트가 없습니다.
나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>업데이트를 확인하지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>이 Lockora 빌드에는 온라인 업데이트 서비스가 설정되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>%1 폴더가 비어 있지 않습니다. 아무것도 압축을 풀지 않았습니다.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>%1 패키지의 압축을 풀 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>바이너리 파일의 압축을 %1에 풀었습니다.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>업데이트를 확인하는 중... 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>업데이트를 확인하는 중</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 업데이트 구성</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>업데이트 설정을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>업데이트를 다운로드하는 중...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>업데이트를 다운로드하는 중</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>응용 프로그램을 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>다운로드 서명을 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>이제 응용 프로그램에서 업데이트를 적용하고 다시 시작합니다.</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>업데이트를 시작할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>중단된 업데이트를 완료하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>버전 %1(으)로의 업데이트가 설치되지 않았습니다: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>중단된 버전 %1(으)로의 업데이트를 완료했습니다.</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>새 버전을 사용하려면 %1을(를) 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1이(가) 버전 %2(으)로 업데이트되었습니다.</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>버전 %1(으)로의 업데이트가 설치되었지만 드라이브의 프로그램은 버전 %2을(를) 나타냅니다.</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>버전 %1(으)로의 업데이트가 중단되어 설치되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>이 드라이브에서는 %1을(를) 업데이트할 수 없습니다. 드라이브에 쓸 수 없습니다(쓰기 금지되어 있거나 읽기 전용으로 마운트되었을 수 있음).</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>실행 중인 프로그램이 종료되지 않았습니다</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>업데이트 패키지를 읽지 못했습니다</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>업데이트 패키지가 손상되었거나 불완전합니다</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>업데이트 패키지가 프로그램에 속하지 않는 파일을 바꾸려고 했습니다</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>드라이브에 있는 프로그램 파일이 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>드라이브에 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>업데이트가 중단되었습니다</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>이유를 알 수 없습니다</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>마지막 업데이트의 결과를 읽지 못했습니다. 이 드라이브의 %1 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>드라이브가 가득 찼습니다</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>업데이트 주소 %1은(는) 파일을 가리키는 https 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>임시 폴더 %1이(가) 비공개가 아닙니다.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>%1 파일을 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>다운로드가 %1(으)로 리디렉션되어 거부되었습니다.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>%1을(를) 실행 파일로 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>%1을(를) 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>다운로드가 %1 MiB보다 커서 중지되었습니다.</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>업데이트 패키지에 버전이 지정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>업데이트 패키지의 버전이 제공된 버전 %2이(가) 아니라 %1입니다.</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>업데이트 패키지(버전 %1)가 이 프로그램(버전 %2)보다 최신이 아닙니다.</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>업데이트 패키지에 서명 파일이 없습니다: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>업데이트 패키지의 압축을 풀지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>업데이트 패키지의 %1 파일이 이 프로그램이 신뢰하는 키로 서명되지 않았습니다.</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>이 Lockora 빌드에는 업데이트 패키지를 확인할 키가 없습니다.</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>업데이트 패키지에 서명 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>업데이트 패키지의 서명 파일에 서명이 없습니다.</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>업데이트 패키지가 불완전합니다. 레코드 중간에서 끝납니다.</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>업데이트 패키지가 이 프로그램이 신뢰하는 키로 서명되지 않았거나 변경되었습니다.</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>서명을 확인하기 위해 업데이트 패키지를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>업데이트 패키지를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>업데이트 패키지의 압축을 풀지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>지금 파일 동기화를 시작합니다.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>동기화할 파일이 %n개 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>대상 폴더를 선택하십시오:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>읽기용으로 파일을 열 수 없습니다. %1
오류: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>쓰기용으로 파일을 열 수 없습니다. %1
오류: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>오류가 없습니다.</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>일반 오류입니다.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>파일 이름에 일부 플랫폼에서 허용되지 않는 문자가 포함되어 있어 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>파일이 이미 있습니다.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>선택한 파일을 암호화할 수 없습니다. USB 플래시 드라이브 파일 시스템의 제한 때문이거나 드라이브가 가득 찼기 때문일 수 있습니다.</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>파일을 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>항목을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>대상 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>잘못된 포인터입니다.</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>보관함이 쓰기 금지되어 있습니다.</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>키가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>다른 스레드에서 항목을 잠갔습니다.</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>디스크에 데이터를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>디스크에서 데이터를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>보관함을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>암호화 오류입니다.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>파일이 추가되는 동안 변경되었습니다.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>%1 위치의 드라이브가 가득 찼습니다: 사용 가능한 공간은 %2입니다.</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>%1 위치의 드라이브가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>%1 위치의 드라이브가 가득 찼습니다: 이 작업에는 해당 드라이브에 %2 이상의 사용 가능한 공간이 필요하며, 현재 사용 가능한 공간은 %3입니다.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>%1 위치의 드라이브가 가득 찼습니다: 이 작업에는 해당 드라이브에 %2 이상의 사용 가능한 공간이 필요합니다.</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>대상 드라이브의 파일 시스템은 이렇게 큰 파일(4GiB 이상)을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>%1 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>[%1] 파일이 잘못되어 열거나 암호 해독할 수 없습니다. 파일이 손상되었거나 변조되었거나 다른 라이선스에 속한 파일입니다.
파일 참조를 삭제하거나, 드라이브가 연결되어 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>폴더는 %n단계보다 깊게 중첩할 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>폴더 정보를 업데이트하는 중</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>암호화하는 중...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>예상 남은 시간:</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>동기화가 중지되었습니다: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>시작하는 중...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>동기화가 취소되었습니다.</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>보관함이 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>동기화 대상 목록을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>정의된 동기화 대상이 없습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>이 컴퓨터의 동기화 대상이 없습니다.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>보관함 폴더 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>%1에서 동기화를 시작하는 중: %2에서 %3(으)로</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>동기화 상태 파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>동기화하지 못했습니다. 동기화 대상이 없습니다.</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1을(를) 건너뛰었습니다. 파일이나 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>%1을(를) 건너뛰었습니다. 대/소문자만 다른 항목이 따로 있습니다.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>%1 폴더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>보관함에 %1 폴더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>%1을(를) 건너뛰었습니다. 컴퓨터의 해당 위치가 일반 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1을(를) 보관함에서 디스크의 %2(으)로 복사</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>%1을(를) 컴퓨터에 복사하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1을(를) 디스크에서 보관함의 %2(으)로 복사</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>%1을(를) 보관함에 복사하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>보관함 인덱스를 저장하지 못했습니다(오류 %1).</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>동기화 상태 파일을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>%1에서 검사를 시작하는 중: %2에서 %3(으)로</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1이(가) 동기화 중에 변경되었습니다. 다음 실행 때 처리됩니다</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>동기화하지 못했습니다. %1 폴더를 읽을 수 없습니다(%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>동기화하지 못했습니다. %1에 다른 드라이브가 마운트되어 있습니다</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>%1 폴더는 이미 %2 보관함과 동기화되어 있습니다.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>%1 폴더가 이미 %3 보관함과 동기화되어 있는 %2을(를) 포함하거나 그 안에 있습니다.</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>동기화 진행률:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 동기화</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>보관함 동기화 중(%1/%2)</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>동기화된 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>동기화가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>복구가 완료되었습니다.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>삭제 안 함</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>선택 사항을 기억하고 다시 묻지 않음</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>%1을(를) 건너뛰었습니다. 더 이상 보관함에 없습니다.</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1을(를) 건너뛰었습니다: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>보관함의 %1 폴더를 유지했습니다. 비어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>보관함에서 %1 삭제</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>보관함에서 %1을(를) 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>보관함에서 %1 삭제 안 함</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>%1을(를) 건너뛰었습니다. 더 이상 컴퓨터에 없습니다.</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1을(를) 건너뛰었습니다. 파일이나 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>컴퓨터의 %1 폴더를 유지했습니다. 비어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>디스크에서 %1 삭제</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>컴퓨터에서 %1을(를) 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>디스크에서 %1 삭제 안 함</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>동기화가 완료되지 않았습니다. 진행 로그에서 이유를 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>아래 폴더가 보관함에서 영구적으로 삭제됩니다. 계속하시겠습니까?
계속하면 이 폴더를 되살릴 수 없습니다.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>아래 파일이 보관함에서 영구적으로 삭제됩니다. 계속하시겠습니까?
계속하면 이 파일을 되살릴 수 없습니다.

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>아래 폴더가 컴퓨터에서 영구적으로 삭제됩니다. 계속하시겠습니까?
계속하면 이 폴더를 되살릴 수 없습니다.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>아래 파일이 컴퓨터에서 영구적으로 삭제됩니다. 계속하시겠습니까?
계속하면 이 파일을 되살릴 수 없습니다.

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>동기화가 취소되었습니다. 나머지 삭제는 수행되지 않았습니다.</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>복구를 마쳤습니다.</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>인덱스 파일 복구 시작</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>보관함이 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>데이터 파일이 없어서 항목 1개를 보관함에서 제거했습니다:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>데이터 파일이 없어서 항목 %n개를 보관함에서 제거했습니다:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>%1 제거됨: 데이터 파일이 없습니다</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>열려 있는 파일을 해당 보관함에 저장하는 중...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>‘%1’ 보관함은 열린 상태로 유지됩니다. 열려 있는 파일을 아직 이 보관함에 저장하는 중입니다.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>사용하던 USB 드라이브가 제거되어 %1을(를) 계속할 수 없습니다. [확인]을 클릭하면 %1이(가) 종료됩니다.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>%1 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>%1 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>복사가 취소되었습니다.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>이 보관함의 이전 복원이 중단되었습니다. 다음에 보관함 잠금을 해제할 때 취소됩니다. 보관함을 잠근 후 잠금 해제하고 다시 복원하십시오. 보관함의 이전 내용은 %1에 있습니다.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>이 보관함의 이전 복원이 완료되지 않았으며, 해당 폴더는 그대로 남아 있습니다. 보관함의 이전 내용은 %1에 있습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>%1 옆에서 복원을 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>%1 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>이 백업을 복원할 공간이 부족합니다. 필요한 공간은 %1이고 사용 가능한 공간은 %2입니다.</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>복원된 보관함의 키 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>이 백업의 보관함 인덱스를 백업의 키로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>복원된 보관함을 디스크에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>복원된 보관함 복사본이 준비되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>보관함 폴더 %1을(를) 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>보관함 폴더 %1을(를) 원래대로 되돌릴 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>보관함 폴더 %1을(를) 바꿀 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>보관함 폴더 %1을(를) 원래대로 되돌릴 수 없습니다. 복원 기록이 없습니다.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>보관함 폴더 %1을(를) 원래대로 되돌릴 수 없습니다: 그 후 이 폴더의 다른 복원이 시작되었습니다.</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>복원된 보관함이 제 위치에 없습니다.</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>%1의 복원을 기록할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>폴더 이름:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>전체 경로:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>총 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>총 저장 공간:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>보관함 암호 설정</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>보관함 복구</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>암호화 유형:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>총 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>총 저장 공간:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>전체 물리적 경로:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>보관함 버전:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>동기화 대상:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>로컬 폴더</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>보관함 폴더</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>%1 폴더는 프로그램의 설정 폴더를 포함하거나 그 안에 있으므로 동기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>%1 폴더는 보관함을 포함하거나 보관함 안에 있으므로 동기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>동기화할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>%1 폴더는 이미 이 보관함과 동기화되어 있습니다.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>동기화 대상을 추가할 수 없습니다. 보관함의 동기화 대상 목록을 %1 수 없습니다.</translation>
    </message>
    <message>
        <source>read</source>
        <translation>읽을</translation>
    </message>
    <message>
        <source>written</source>
        <translation>쓸</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>이 동기화 대상은 더 이상 보관함의 목록에 없습니다.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>동기화 대상을 제거할 수 없습니다. 보관함의 동기화 대상 목록을 %1 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>키를 암호화할 새 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>보관함 암호를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>보관함을 최신 버전으로 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>보관함을 업그레이드하지 않았습니다. %1 폴더를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>보관함을 업그레이드하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>복구 진행률</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>%1 폴더를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>보관함을 복구하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>보관함 암호를 저장하는 중</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>보관함을 업그레이드하는 중</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>보관함을 복구하는 중</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>‘%1’ 보관함 복구가 한동안 진행되지 않았습니다. 드라이브가 응답하지 않는 것 같습니다. 복구에 중지를 요청했으며 드라이브가 응답하면 끝납니다. 어떻게 끝났는지 알려 드립니다.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>‘%1’ 보관함 복구가 끝났습니다.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>‘%1’ 보관함 복구가 끝나기 전에 중지되었습니다. 지금까지 처리한 내용은 저장되었습니다. 마치려면 보관함을 다시 복구하십시오.</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>동기화 대상을 추가하는 중</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>사용자 로그인</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>전자 메일 주소를 입력하십시오:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>암호를 재설정하려면 아래 링크를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>암호 재설정</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>암호 또는 전자 메일이 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>암호 또는 전자 메일을 입력하지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>클라우드 로그인 서비스에 연결할 수 없습니다. 인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>최대 시도 횟수를 초과했습니다. 1분 후에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>암호 또는 전자 메일이 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>이 Lockora 빌드에는 클라우드 로그인 서비스가 설정되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>응답 코드가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>Lockora를 사용해 주셔서 감사합니다!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>이 제품을 사용하면 소중한 문서, 사진 및 기타 파일을 암호로 보호할 수 있습니다. 포함된 백업 유틸리티로 데이터를 백업할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>최종 사용자 사용권 계약</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>다음 사용권 계약을 주의 깊게 읽으십시오.</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>사용권 계약을 읽었으며 이에 동의합니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>사용권 계약 및 다음 내용을 읽었으며 이에 동의합니다: </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>개인정보처리방침</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>데이터 보호</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>파일을 보호하는 4가지 방법</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>파일을 기본 화면으로 끌어서 놓기</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>파일을 복사하여 기본 화면에 붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>[파일 추가] 단추를 클릭하여 파일을 찾아보고 추가</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>[데이터 백업]을 사용하여 데이터 손실 방지</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
</TS>
