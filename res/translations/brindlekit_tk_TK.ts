<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ - Hakkında</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>gizlilik bildirimi</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Üçüncü taraf yazılımları</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>%1 klasörü okunamıyor.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>%1 dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>%1 dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>%1 öğesini kopyalamak için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Kopyalama iptal edildi.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>%1 dosyası yazılamıyor: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>%1 klasörü oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 klasörü yok.</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>Rastgele sayı üreteci başarısız oldu.</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>Kasa anahtarı yedeğe kaydedilemiyor.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>Yedek diske yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Kasanızda hiç veri olmadığından yedeklenecek bir şey yok.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>%1 kasası yok.</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>“%1” kasası kaydediliyor</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>Kasa kaydedilemediğinden yedeklenmedi: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Yedekleniyor...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>“%1” kasası yedekleniyor</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>“%1” kasasının boyutu ölçülüyor</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>Eski yedekler kaldırılıyor</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Yedekleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>Yedekleme iptal edildi. Yedek alınmadı.</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>Kasa kaydediliyor; yedek alınmadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>Yedek alınamadı: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Yedekleme konumunda hiç yedek dosyası yok</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Kasa geri yükleniyor</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>Önceki sürüm geri yükleniyor</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>Kasa listesi yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Parola Oluştur</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Parolanızı oluşturun:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Parolanızı onaylayın:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola İpucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parola ipucu size parolanızı hatırlatmalı, ancak başkaları için fazla belirsiz olmalıdır.&lt;/p&gt;&lt;p&gt;Örnek: &lt;b&gt;Blue#Harbour1987&lt;/b&gt; parolası için &lt;b&gt;ilk tekne, tanıştığımız yıl&lt;/b&gt; ipucu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parola Gücü:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6&apos;dan fazla karakter kullanın</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakter kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>&quot;%1&quot; kopyalanamaz, kesilemez veya sürüklenemez: adında &quot;|&quot; karakteri var.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Parolayı Değiştir</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Geçerli parolanızı girin:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Yeni parolanızı girin:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Yeni parolanızı yeniden girin:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola İpucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parola ipucu size parolanızı hatırlatmalı, ancak başkaları için fazla belirsiz olmalıdır.&lt;/p&gt;&lt;p&gt;Örnek: &lt;b&gt;Blue#Harbour1987&lt;/b&gt; parolası için &lt;b&gt;ilk tekne, tanıştığımız yıl&lt;/b&gt; ipucu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parola Gücü:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6&apos;dan fazla karakter kullanın</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakter kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>Öğeler Taşınıyor...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Dosya kopyalanıyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Öğe Taşınıyor...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Öğeler İşleniyor...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Öğe Kopyalanıyor...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; → &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Taşınamıyor</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Bu konumda aynı ada sahip bir öğe zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Evet </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne Evet</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Hayır </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Taşınamadı</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopyalanamadı</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>Öğelerin şifresi başka bir program için çözülüyor</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Dosyayı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Bu soruyu bir daha sorma.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>Kasa listesi kaydediliyor</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>Sürücü zamanında yanıt vermedi; işlem arka planda sürüyor.</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>“%1” kasası yükleniyor</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>“%1” kasası kaydediliyor</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>%1 kasası kaydedilemedi; değişiklikleriniz kaydedilebilene kadar tutulur. Hata: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Kasa listesi %1 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Bu kasa yüklenemedi; başka bir bilgisayarda bulunuyor olabilir ya da özgün kasa dosyası el ile kaldırılmış olabilir. Hata: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>Dosya komutu</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>İşlenmekte olan dosyalar bekleniyor</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>Sürücü zamanında yanıt vermediğinden kasa açılmadı. Sürücüyü denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Belirttiğiniz ada sahip bir kasa zaten var. Farklı bir kasa adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Aynı ada sahip bir kasa zaten var.
Lütfen yeni bir ad girin</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Bu kasa eklenemiyor. Hata: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> - Kullanıcı Oturumu Açma</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>Bulut hesabında oturum açılıyor</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>Bulut hesabına bağlanılıyor</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Bu parola bu kasa için doğru değil. Yeniden denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>Kasa anahtarı denetleniyor...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Lütfen yeniden deneyin</translation>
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
        <translation>Dosyalar listeleniyor</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 bir klasör ya da dosya değil. Bu uygulama yalnızca bir klasörü veya dosyayı şifreler. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>Şu bağlantılar dışarıda bırakıldı:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>Gizli dosyalar ve klasörler kasaya eklenmez. Dışarıda bırakılan: %1, konum:
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Şifreleniyor...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>Dosyalar inceleniyor</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 dosya adı, her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Seçilen dosya şifrelenemiyor. Bunun nedeni USB flash sürücünün dosya sistemindeki bir kısıtlama veya sürücünün dolu olması olabilir.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Buraya dosya eklenemez.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Şifrelenecek Dosyaları Seçin</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Şifrele</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Seçilen dosyalar şuraya ayıklandı: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>Öğeler listeleniyor</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1, seçilen öğelerin bazılarını ayıklayamıyor.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>%1 dosya adı, her platformda izin verilmeyen karakterler içerdiğinden kopyalanamıyor.</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>Klasörler hazırlanıyor</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1, belirtilen yolda klasör oluşturamıyor.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Klasörde zaten &apos;%1&apos; adlı bir dosya var. Var olan dosyayı değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Şifre çözülüyor...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Lütfen dosyaların ayıklanacağı klasörü seçin:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>%1 klasörü kendi içine kopyalanamaz.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Dosya taşınıyor...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Dosya kopyalanıyor...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>Şu dosyalar taşınamadı:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>Şu dosyalar kopyalanamadı:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>Dosya kendi programında açılıyor</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>%1 için program henüz başlamadı. Program başladığında dosya açılır.</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>Açılan dosya kasasına kaydediliyor...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>%1 üzerindeki değişiklikler henüz kasada olmadığından dosya yeniden açılmıyor: değişiklikler açık olan kopyada duruyor.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>%1 geçici klasörü kullanılamadığından kasa dosyaları kendi programlarında açılamaz.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>%1 dosyasının şifresi geçici klasöre çözülemedi.</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Bu dosya türü için düzenleyici bulunamadığından uygulama dosyayı açamıyor.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>[%1] dosyası geçersiz; açılamaz veya şifresi çözülemez.</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 içinde zaten &apos;%2&apos; adlı bir dosya var. Var olan dosyayı değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Açılan dosyalar kasalarına kaydediliyor...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 hâlâ kendi programında açık. Bundan sonra orada kaydedilen değişiklikler kasaya kaydedilmez; kilitlediğinizde veya çıktığınızda dosyanın eski yerine konup konmayacağı size sorulur.</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 artık kasasında değil, bu nedenle programında kaydedilen değişiklikler kasaya kaydedilmedi. Kilitlediğinizde veya çıktığınızda dosyanın eski yerine konup konmayacağı size sorulur.</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>Dosyaların tümü eklenemiyor.</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>%1 dosyası eklenirken değişti, bu nedenle kaydedilmedi. Dosya artık değişmediğinde yeniden ekleyin.</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>Dosya ayıklanamıyor.</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>Önceki bir sürüme ait kasa algılandı.
Yükseltme yönergeleri için lütfen Lockora web sitesine bakın.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>%1 klasörü %2 olarak yeniden adlandırılamıyor. Lütfen flash sürücünüzün yazma korumalı olmadığından emin olun.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>%1 yazılamıyor. Lütfen flash sürücünüzün yazma korumalı olmadığından emin olun.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Son Kullanıcı Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Parola Oluştur</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>Flash sürücüde zaten bir kasa bulunduğundan %1 devam edemiyor. Lütfen kasayı kaldırıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Bu parola bu kasa için doğru değil. Yeniden denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Kasanın kilidini açmak için parolanızı girin:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Kasanın anahtarı yükseltiliyor...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Bu kasa için dizin dosyası bulunamadı. Lütfen onarımı çalıştırın!</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Flash sürücüde zaten bir kasa var. Bu kasayı kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemiyor.</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Lütfen flash sürücünüzün biçimlendirilmiş ve yazma korumalı olmadığından emin olun.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Ayarlar %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Nasıl Yapılır</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>%1 dosyası bulunamıyor</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>%1 hedef klasörü oluşturulamıyor: bir klasör değil</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>%1 hedef klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>%1 kaynak dosyası açılamıyor</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>paket bir kaydın ortasında bitiyor</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>hasarlı kayıt yolu</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kayıt yolu reddedildi</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>%1 için kayıt verileri hasarlı</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>%1 bağlantı kaydı hasarlı</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>&quot;%1&quot; kayıt yolu reddedildi: %2 bir klasör değil</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>%1 klasörü oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>%1 kaydı %2 bayt bildiriyor</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>%1 çıktı dosyası açılamıyor: dosya zaten var</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>%1 çıktı dosyası açılamıyor: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>%1 konumuna yazılırken yazma hatası oluştu</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>sıkıştırma açılamadı</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>%1 kaydı bozuk: verileri erken bitiyor</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>%1 kaydı bozuk</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>%1 kaydı açıldığında bildirilen boyutunu aşıyor</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>%1 kaydı açıldığında %3 değil, %2 bayt oluyor</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>Kullanımda olan bir öğe bekleniyor...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Lütfen bekleyin</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Uzak sunucuyla bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Sunucunun sertifikası güvenilir değil.</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 artık kasada değil.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>İptal edildi.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>%1 adı burada dosya adı olarak çok uzun.</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>%1 öğesinin şifresi çözülemedi: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 bir dosya ya da klasör değil.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 klasörü oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 dosya adı, her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 klasörü, her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Burada klasör oluşturamazsınız.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Lütfen yeni klasörünüz için bir ad girin:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Belirttiğiniz ada sahip bir klasör zaten var. Farklı bir klasör adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Lütfen yeni bir ad girin:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Dosya adı uzantısı değişecek. Yeniden adlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Belirttiğiniz ada sahip bir öğe zaten var. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Kasa listesi %1 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] adlı kasayı silmeyi seçtiniz. Bu kasadaki tüm dosyalar da silinecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>Kasanın dosyaları kaldırılıyor</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>%1 kasasının bazı dosyaları %2 konumundan kaldırılamadı.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Seçilen öğeleri silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Üçüncü taraf yazılımları</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora özgür bir yazılımdır: Free Software Foundation tarafından yayımlanan GNU Genel Kamu Lisansı&apos;nın 3. sürümü veya (isteğinize bağlı olarak) daha sonraki herhangi bir sürümünün koşulları altında yeniden dağıtabilir ve/veya değiştirebilirsiniz.&lt;/p&gt;&lt;p&gt;Lockora yararlı olması umuduyla dağıtılmaktadır, ancak HİÇBİR GARANTİSİ YOKTUR; SATILABİLİRLİK veya BELİRLİ BİR AMACA UYGUNLUK için zımni garanti bile verilmez. Ayrıntılar için aşağıdaki GNU Genel Kamu Lisansı&apos;na bakın.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. ve diğer katkıda bulunanlar. Qt, aşağıda verilen GNU Kısıtlı Genel Kamu Lisansı sürüm 3 (LGPL-3.0) altında kullanılmaktadır; kaynak kodu &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; adresinden ve sisteminizin paket kaynaklarından edinilebilir.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL, aşağıda verilen Apache Lisansı 2.0 ile lisanslanmıştır; kaynak kodu &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt; adresinden edinilebilir.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora aşağıdaki yazılımlarla oluşturulmuştur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;LGPL-3.0 bunun üzerine kuruludur:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>Bu bilgisayarda sayfayı açacak bir web tarayıcısı yok. Sayfanın adresi:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Lütfen yeni klasörünüz için bir ad girin:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Lütfen yeni bir ad girin:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Belirttiğiniz ada sahip bir öğe zaten var. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Uygulama bir dosyayı yeniden adlandıramıyor</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Seçilen öğeleri silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>Çalışan komutlar durduruluyor...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 zamanında durmadı. Kasalar açık kalıyor; işlem bittiğinde yeniden kilitleyin.</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>Arama dizini oluşturma işlemi zamanında durmadı. Kasalar açık kalıyor; işlem bittiğinde yeniden kilitleyin.</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Açılan dosyalar kasalarına kaydediliyor...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>Açılan dosyalar hâlâ kasalarına kaydediliyor. Kasalar açık kalıyor; işlem bittiğinde yeniden kilitleyin.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>%1 üzerindeki değişiklikler kasaya kaydedilemedi. Değişiklikler kaybolmasın diye kasalar açık kalıyor: dosyayı yeniden kaydedin veya bir kopyasını başka bir yerde saklayın.</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>Açılan dosyalar hakkında soruluyor</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1, kasasından çıktıktan sonra değiştirildi ve onu alacak açık bir kasa yok. Değişiklikler atılsın mı?</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> At </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> Sakla </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1, kasasından çıktıktan sonra değiştirildi. Yeni bir dosya olarak %2 içine geri konsun mu, yoksa değişiklikler atılsın mı?</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> Geri Koy </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>Açılan dosyalar kasalarına geri konuyor...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Günlük kaydı etkin. Günlük dosyası burada oluşturulacak:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Web sayfası açılıyor</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 zaten çalışıyor.</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>Bu uygulama bir Qarro Charger üzerinde çalışıyor ve salt okunur moddadır.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Bu konumda aynı ada sahip bir dosya zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; → &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Taşınamadı</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopyalanamadı</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Öğe Taşınıyor...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Öğe Kopyalanıyor...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>Bu öğeler kopyalandıkları veya kesildikleri yerde artık bulunmadığından atlandı:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Taşınamıyor</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>Bu öğeler artık bulundukları yerde olmadığından taşınmadı:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>Bu uygulama bir Pellmor cihazında çalışıyor ve salt okunur moddadır.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Seçenekler</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Hakkında</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>Parola değiştirilmedi: %1 okunamıyor (err=%2).</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>Parola değiştirilmedi: %1 yazılamıyor (err=%2). Geçerli parolanız sürücüyü açmaya devam ediyor.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Parolayı değiştir</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Girilen geçerli parola yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>Parolanız değiştirildi, ancak %1 ayar dosyası yazılamıyor: parola ipucu ve değişiklik tarihi kaydedilmedi.</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>Lütfen parolasını değiştirmek istediğiniz kasayı seçin.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Parola İpucu</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 parolanızın süresi doldu. En yüksek güvenlik düzeyi için parolanızı sık sık değiştirmeniz önerilir. Parolanızı şimdi değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>Kullanımda olan bir klasör bekleniyor</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Dosya izleme hatası</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>Sürücüye yazılamıyor: %1 salt okunur modda.</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>Parola değiştirilmedi: %1 yazılamıyor ve eski anahtar dosyalarının tümü henüz eski yerine konamadı. Geçerli parolanız sürücüyü açmaya devam ediyor; eski dosyalar sürücünün kilidi bir sonraki açılışında eski yerine konur.</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Parola değiştiriliyor...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>Sürücü yavaş yazdığından parola değişikliği beklenenden uzun sürüyor. İşlem bittiğinde pencere yeniden kullanılabilir.</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>Arama dizini hâlâ oluşturuluyor: arama henüz tüm öğeleri bulamayabilir.</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>Arama dizini oluşturma durduruluyor...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>Arama dizini oluşturuluyor...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>%1 ayarlar klasörü hasarlı: başka bir yere giden bir bağlantı. Klasöre hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>%1 sürücüsüne yazılamıyor (yazma korumalı olabilir veya salt okunur olarak bağlanmış olabilir); bu nedenle %2 bu sürücüye kurulamıyor.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>%1 sürücüsüne yazılamıyor (yazma korumalı olabilir veya salt okunur olarak bağlanmış olabilir). %2 salt okunur modda çalışıyor: dosyalarınızı açabilir ve ayıklayabilirsiniz, ancak sürücüdeki hiçbir şey değiştirilemez.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Dil Seçin]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Parolanızı Girin</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum Aç</translation>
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
        <translation>Ara...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Ana Araç Çubuğu</translation>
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
        <translation>Dosya Ekle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Çevrimiçi Destek Al...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Dosyaları Şuraya Kaydet</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Parolayı Değiştir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Güncelleştirmeleri Denetle</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Klasöre Taşı...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Önceki sürümleri göster</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Başa Git</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Verileri Yedekle</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Verileri Geri Yükle</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Seçenekler...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Eşitleme Eşi Ekle</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Eşitleme Durumu</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Kasayı Yedekle</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Oluşturma Tarihi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Buraya kasa ekleyin</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Buraya dosya ekleyin veya klasör oluşturun</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Evet </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne Evet</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Hayır </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok Say</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Dosya başvurusunu sil</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Korunan Dosyalarım</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%%1 kullanılıyor)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Lütfen arama dizini oluşturulana kadar bekleyin...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Dosya silmeyi onayla</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB Flash Sürücü</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Geçerli öğe adı geçersiz.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Yinelenen öğe adı.</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>Bu kasa salt okunur modda.</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1, Kasa Koruması: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>Diskte %2 alanın %1 kadarı boş (%3% kullanılıyor)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Bu kasa yüklenemedi; başka bir bilgisayarda bulunuyor olabilir ya da özgün kasa dosyası el ile kaldırılmış olabilir.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Bu kasa yüklenemedi; başka bir bilgisayarda bulunuyor olabilir ya da özgün kasa dosyası el ile kaldırılmış olabilir. Hata: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Bu dosya türü için düzenleyici bulunamadığından uygulama dosyayı açamıyor.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>%1 klasörü okunamıyor: dizin dosyası hasarlı. Dosyaları sürücüde kalır ve kasa onarıldığında geri gelir.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Yeni cihaz sihirbazına hoş geldiniz.

Bu sihirbaz, yeni bir bağımsız flash sürücüyü yapılandırma işleminde size yol gösterecektir.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Lütfen aşağıdaki listeden bir USB sürücü seçin </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Donanım Kimliği</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Brindle, USB flash sürücünüzü taşınabilir yapmak için verileri indiriyor ve kopyalıyor. Bu işlem birkaç dakika sürebilir</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Kurulum dosyaları indiriliyor</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Veriler flash sürücüye kopyalanıyor</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Cihaz başarıyla yapılandırıldı!

Artık bu sihirbazı kapatıp cihazı çıkarabilirsiniz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Yeni Flash Sürücü</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>%1 sürücüsünde zaten bir kasa var. Üzerindeki hiçbir şey kaybolmasın diye sürücü yeniden kurulmuyor.</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>%1 sürücüsü artık yok veya artık bir kasa içeriyor. Sürücüye hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>İndirilen pakette %1 yok. Sürücüye hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>%1 programı okunamıyor. Sürücüye hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemiyor.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>%1 yazılamıyor. Lütfen flash sürücünün yazma korumalı olmadığından emin olun.</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>Bu sürücünün kasa listesi kaydedilemedi.</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>%1 flash sürücüsüne veriler tam olarak yazılamadı.</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>Yeni bir flash sürücü kuruluyor</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Yükleme başarısız oldu.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>İndirme imzası doğrulanamadı.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zaman Aşımları</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Parola süre sonu</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Gün olarak süre sonu:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Zaman aşımı devre dışı</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Uygulama zaman aşımı</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Dakika olarak zaman aşımı:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Dosya silme onayı</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Varsayılana geri dön</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Şifreleme</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Tercih edilen şifreleme yöntemi:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Konumlar</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Bağlama seçenekleri</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Bağlama konumu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Sık Kullanılanlar Klasörü</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Sürücü Harfi</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Yedek saklama</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Otomatik yedek saklamayı etkinleştir</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Saklanacak yedek sayısı:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Yedekleme seçenekleri</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Yedekleme konumu</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Uygulama Verileri</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Belgelerim</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Ayrı kasa parolası seçeneğini etkinleştir</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Bu seçenek etkinleştirildiğinde kullanıcı tek bir kasanın parolasını değiştirebilir.</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Otomatik Oturum Açma</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>hatırlanan parolayı sıfırla</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Bu düğme, oturum açma ekranında önerilen hatırlanan parolayı siler</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Otomatik Başlat</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Oturum Açıldığında Başlat</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Seçildiğinde uygulama, her oturum açışınızda başlatılır</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Bu değişikliklerin etkili olması için uygulamayı yeniden başlatmanız gerekir</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Parolalar eşleşmiyor</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>Parola ipucu parolayla aynı olamaz</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>Parola ipucu parolayı içeremez</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Lütfen İngilizce karakterler kullanın</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>Bu uygulama çalışırken bir sorun oluştu.
Bu sorunu bildirmek için Tamam&apos;a, çıkmak için İptal&apos;e tıklayın.

Bu sorunla sık karşılaşıyorsanız ve sorunun nasıl yeniden
oluşturulacağını bize anlatabiliyorsanız, lütfen şu adresle iletişime geçin: </translation>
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
Lütfen indirme sayfamızdan en son beta sürümünü indirip sorunun
bu sürümde de olup olmadığını doğrulayın. Beta sürümlerinin indirme
bağlantısı, indirme sayfasının en altındadır.

Sorun verileri:
Dosya adı: %1 (%2)
İşlev: %3 koşul %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Bir sorun oluştu</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>Rapor Gönderiliyor...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Rapor Gönder</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Rapor başarıyla gönderildi!</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Rapor gönderilirken hata oluştu!
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>Sorun raporu hizmeti, Lockora&apos;nın bu derlemesinde ayarlanmamış. Rapor gönderilmedi.</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>%1 klasörü sürücüye tam olarak yazılamıyor.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>%1 dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>%1 dosyası yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> - Kasa Özellikleri</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Klasör Özellikleri</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Kasa onarılıyor</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kasayı Yükle</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Kasanın konumuna erişilebiliyor ancak kasa yüklenemedi. Kasayı onarmayı denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Kasa Hasarlı!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Kasada hasar algılandı. Kasayı şimdi onarmayı denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Şimdi onar</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Daha sonra onar</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Sahipsiz dosyaları kaldır</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>&amp;Tümüne Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Tümüne H&amp;ayır</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok Say</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>At</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanları Geri Yükle</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Bağlantı Konumunu Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Geri yükleme sihirbazına hoş geldiniz.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Bu sihirbaz, verileri önceki bir yedekten geri yükleme işleminde size yol gösterecektir.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Lütfen yedek dosyasından geri yüklenecek konumu seçin ve devam etmek için &apos;İleri&apos;ye tıklayın.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lütfen geri yüklenecek yedeği seçin ve devam etmek için &apos;İleri&apos;ye tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Geçen Süre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seçilen yedeğin şifreleme anahtarı kullanılamıyor. &lt;/p&gt;&lt;p&gt;Anahtarın bir kopyası yedekte bulunuyor, ancak bir parolayla korunuyor.&lt;/p&gt;&lt;p&gt;Lütfen yedek alındığı sırada kullanılan parolayı girin ve devam etmek için &apos;İleri&apos;ye tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parola:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yanlış bir parola girdiniz. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lütfen geri dönüp yeniden deneyin.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Geri Yükle&apos;ye tıkladığınızda, seçilen kasadaki tüm veriler yedekteki verilerle değiştirilir.&lt;/p&gt;&lt;p&gt;Devam etmeden önce değişiklik yapmanız gerekiyorsa &apos;Geri&apos;ye tıklayın.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yedek veriler geri yükleniyor.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Başka yedek dosyası yok.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veriler başarıyla geri yüklendi!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Artık bu sihirbazı kapatıp geri yüklenen verilere erişebilirsiniz.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Geri Yükleme Sihirbazı</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Geri yüklenecek kasayı seçin</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Listede olmayan başka bir kasa</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>Yedeğin anahtarı denetleniyor</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>Geri yüklemek istediğiniz kasa, telefonunuzun bir yedeği mi?</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>Parola denetleniyor</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>Kopyalama işlemi sürüyor. Lütfen bitmesini bekleyin; ardından kurtarma işlemini çalıştırabilirsiniz.</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>%1 kasası artık bu sürücüde değil.</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>Geri Yüklenen Kasa</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>Bu kasanın geri yükleneceği bir sürücü yok.</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>Geri yüklenen kasa yerine yerleştiriliyor</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>Geri yükleme durduruldu.</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>Geri yüklenen kasanın sürüm dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>Geri yüklenen kasa açılamıyor: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>Kasa listesi yazılıyor</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>Kasa listesi yazılamıyor. Geri yüklenen kasa yeniden başlatmadan sonra görünmeyebilir.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemiyor.</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>Kasa eski yerine konuyor</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>%1 kasası yeniden açılamadı.</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>Kasa geri yüklenemedi. Kasa önceki durumunda.
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Kasa geri yükleniyor</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>Geri yüklenen kasa açılıyor</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>Yedekler listeleniyor</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>Bu yedek, kasasını “%1” olarak adlandırıyor; bu bir kasa adı olamaz. Yedek, yeni bir kasa olarak geri yüklenemez.</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>Kasanın önceki içeriği %1 konumunda.</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>Kasa geri yüklenemedi.
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>%1 kasasının geri yüklemesi bekleme süresinden sonra sona erdi ve geri alındı. Kasa önceki durumunda.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>%1 kasasının geri yüklemesi bekleme süresinden sonra sona erdi ve geri alınamadı. Kasanın önceki içeriği %2 konumunda.</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>%1 kasasının eşitlemesi zamanında durmadı.</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>%1 kasası kapatılamadı: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>Kasa eski yerine konuyor; bu işlem bittiğinde size bildirilecek.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>%1 kasasının önceki bir geri yüklemesi yarıda kesildi. Bu geri yükleme geri alındı: Kasa, o geri yüklemeden önceki durumunda. Bu geri yüklemeyi yeniden başlatın.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>%1 kasasının önceki bir geri yüklemesi tamamlanmadı ve olduğu gibi bırakıldı. Kasanın önceki içeriği %2 konumunda.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Önceki bir geri yükleme sonuçlandırılıyor</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>Önceki bir geri yükleme hâlâ sona eriyor. Sihirbazı kapatın ve bu geri yüklemeyi birazdan yeniden başlatın.</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>Bu kasa, bir bilgisayardaki klasörlerle eşitleniyor. Geri yükleme, son eşitlemenin kaydettiklerini dışarıda bırakır; bu nedenle sonraki eşitleme kasayı ve bu klasörleri birleştirir: hiçbir şeyi silmez ve yedekten bu yana silinen dosyalar geri gelir.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>%1 kasasının geri yüklemesi bekleme süresinden sonra, kasa hâlâ açıkken sona erdi ve geri alınmadı. Kasanın önceki içeriği %2 konumunda.</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>Kasa şimdilik geri yüklendiği haliyle kalıyor. Geri yükleme, kasaların kilidi bir sonraki açılışında sonuçlandırılacak.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Aşağıdan geri yüklenecek bir dosya seçin:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirme Tarihi</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Geri Yükle </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>Önceki sürüm okunamıyor.</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>Kasanın dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>Dosyayı geri yüklemek için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>Kasanın dizini kaydedilemiyor: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 - Önceki Sürümü Geri Yükle</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (Revizyon %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>Bu önceki sürüm geri yüklenemiyor: bu kasaya ait bir dosya değil.</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>Önceki sürüm geri yüklenemedi; dosya önceki durumunda.
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>%1 geçici klasörü kullanılamadığından kasa dosyaları kendi programlarında açılamaz.</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>Eşitlenecek değişiklikler sayılıyor</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>Eşitleme taramaları durduruluyor</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Eşitlenecek dosyaların listesi alınıyor...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Eşitleniyor</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>Eşitleme durduruluyor</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>Öğelerin şifresi çözülüyor...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>Bazı öğeler aktarılamadı:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>Kilit açılıyor</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Parolanız doğru değil. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>Oturum açma engelleniyor</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>En fazla oturum açma denemesi sayısını (10) aştınız. Yeniden oturum açmayı denemeden önce 1 dakika beklemeniz gerekir.</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>Kasanız, güvenliği artırılmış yeni bir biçime yükseltildi. Kasa yalnızca %1 uygulamasının bu veya sonraki sürümleriyle açılabilir. Bu kasayı başka cihazlarda kullanıyorsanız, bu cihazlarda %1 uygulamasının en son sürümü veya eşlik eden mobil uygulamalar çalışmalıdır.</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>Anahtar dosyaları yükseltmeden önce %1 konumuna kopyalanamadı. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Parola denetleniyor...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>Sürücü zamanında yanıt vermediğinden kasalar açılmadı. Sürücüyü denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>%1 anahtar dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>%1 anahtar dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>Kasa listesi dönüştürülüyor...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Dosya sistemleri dosyası okunurken hata oluştu (err=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>%1 kasa listesi yazılamıyor.</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Kasanın anahtarı yükseltiliyor...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>anahtar alınamıyor</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>dizin dosyası okunamıyor</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>anahtarın meta verileri alınamıyor</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>anahtar ayarlanamıyor</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>%1 konumundaki kasanın anahtarı yükseltilemedi (%2). Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>Anahtar dosyalarında yarıda kalan bir değişiklik tamamlanamıyor: %1 yazılamıyor veya okunamıyor. Başka hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Flash sürücünüzdeki kasa bulunamıyor. Yeni bir kasa oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemiyor.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Önceki bir geri yükleme sonuçlandırılıyor</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>“%1”: Yarıda kesilen bir geri yükleme geri alındı. Kasa, bu geri yüklemeden önceki durumunda.</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>“%1”: Önceki bir geri yükleme tamamlanmadı ve olduğu gibi bırakıldı. Kasanın önceki içeriği %2 konumunda.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle - Yeni Sürüm Var</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleştir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle - Güncelleştirme yapılandırması</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Güncelleştirmeleri şimdi denetle</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Güncelleştirmeler ne sıklıkla denetlensin?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Haftada bir</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>İki haftada bir</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Ayda bir</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Güncelleştirmeler denetleniyor... lütfen bekleyin</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Yeni Sürüm Var</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 uygulamasını kullandığınız için teşekkür ederiz
%1 %2 sürümünü kullanıyorsunuz. Şu anda kullanılabilir güncelleştirme yok.
Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>Güncelleştirme denetimi başarısız oldu:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>Çevrimiçi güncelleştirme hizmeti, Lockora&apos;nın bu derlemesinde ayarlanmamış.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>%1 klasörü boş değil. Hiçbir şey açılmadı.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>%1 paketi açılamadı:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>Program dosyası %1 konumuna açıldı</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Güncelleştirmeler denetleniyor... lütfen bekleyin</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Güncelleştirmeler denetleniyor</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Yeni Sürüm Var</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Güncelleştirme Yapılandırması</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>Güncelleştirme ayarı %1 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Güncelleştirme indiriliyor...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Güncelleştirme indiriliyor</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>İndirme başarısız oldu</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Uygulama güncelleştirilemedi.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>İndirme imzası doğrulanamadı.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Uygulama şimdi güncelleştirmeyi uygulayıp yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>Güncelleştirme başlatılamadı:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>Yarıda kesilen bir güncelleştirme tamamlanamadı: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>%1 sürümüne güncelleştirme yüklenmedi: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>%1 sürümüne yarıda kesilen bir güncelleştirme tamamlandı.</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>Yeni sürümü kullanmak için %1 uygulamasını yeniden başlatın.</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1, %2 sürümüne güncelleştirildi.</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>%1 sürümüne güncelleştirme yüklendi, ancak sürücüdeki program %2 sürümünü bildiriyor.</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>%1 sürümüne güncelleştirme yarıda kesildi ve yüklenmedi.</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>%1 bu sürücüde güncelleştirilemez: sürücüye yazılamıyor (yazma korumalı olabilir veya salt okunur olarak bağlanmış olabilir).</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>çalışan program kapanmadı</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>güncelleştirme paketi okunamadı</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>güncelleştirme paketi bozuk veya eksik</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>güncelleştirme paketi programa ait olmayan dosyaları değiştirecekti</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>sürücüdeki bir program dosyası normal bir dosya değil</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>sürücüye yazılamadı</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>güncelleştirme kesintiye uğradı</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>neden bilinmiyor</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>Son güncelleştirmenin sonucu okunamadı. Bu sürücüdeki %1 sürümü: %2.</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>sürücü dolu</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>%1 güncelleştirme adresi bir dosyanın https adresi değil.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>%1 geçici klasörü özel değil.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>%1 dosyası kaydedilemiyor: %2.</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>İndirme %1 adresine yönlendirildi; bu reddedildi.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>%1 yürütülebilir yapılamıyor.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>%1 başlatılamıyor.</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>İndirme %1 MiB boyutunu aştığı için durduruldu.</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>Güncelleştirme paketi sürümünü belirtmiyor.</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>Güncelleştirme paketinin sürümü %1; sunulan %2 sürümü değil.</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>Güncelleştirme paketi (sürüm %1) bu programdan (sürüm %2) daha yeni değil.</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>Güncelleştirme paketinin imza dosyası yok: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>Güncelleştirme paketi açılamadı: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>Güncelleştirme paketindeki %1 dosyası, bu programın güvendiği anahtarla imzalanmamış.</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>Lockora&apos;nın bu derlemesinde güncelleştirme paketlerini denetleyecek bir anahtar yok.</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>Güncelleştirme paketinin imza dosyası yok.</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>Güncelleştirme paketinin imza dosyası bir imza içermiyor.</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>Güncelleştirme paketi eksik: bir kaydın ortasında bitiyor.</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>Güncelleştirme paketi bu programın güvendiği anahtarla imzalanmamış veya değiştirilmiş.</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>Güncelleştirme paketi, imzasını denetlemek için okunamadı.</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>Güncelleştirme paketi kaydedilemedi.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Güncelleştirme paketi açılamadı.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Dosyaları şimdi eşitlemeye başla.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Eşitlenecek %n dosya var.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Bir hedef klasör seçin:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>%1 dosyası okunmak üzere açılamıyor
Hata: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>%1 dosyası yazılmak üzere açılamıyor
Hata: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>Hata yok.</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Genel hata.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Disk dolu.</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Dosya adı, her platformda izin verilmeyen karakterler içerdiğinden kopyalanamıyor.</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>Dosya zaten var.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Seçilen dosya şifrelenemiyor. Bunun nedeni USB flash sürücünün dosya sistemindeki bir kısıtlama veya sürücünün dolu olması olabilir.</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>Dosya kopyalanamıyor.</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>Öğe bulunamadı.</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>Hedef klasör yok.</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>Geçersiz işaretçi.</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>Kasa yazma korumalı.</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>Yanlış anahtar.</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>Öğe başka bir iş parçacığı tarafından kilitlendi.</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>Veriler diske yazılamıyor.</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>Veriler diskten okunamıyor.</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>İşlem iptal edildi.</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>Kasa bulunamadı.</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>Şifreleme hatası.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Erişim reddedildi.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Dosya bulunamadı.</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>Dosya eklenirken değişti.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>%1 konumunun bulunduğu sürücü dolu: %2 boş alan var.</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>%1 konumunun bulunduğu sürücü dolu.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>%1 konumunun bulunduğu sürücü dolu: bunun için orada en az %2 boş alan gerekiyor ve %3 boş alan var.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>%1 konumunun bulunduğu sürücü dolu: bunun için orada en az %2 boş alan gerekiyor.</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>Hedef sürücünün dosya sistemi bu kadar büyük bir dosyayı (4 GiB veya daha fazla) tutamaz.</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>%1 dosyası yok</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>[%1] dosyası geçersiz; açılamaz veya şifresi çözülemez. Dosya bozuk, üzerinde oynanmış ya da başka bir lisansa ait.
Dosya başvurusunu silebilir veya sürücünün bağlı olup olmadığını denetleyip yeniden deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>%1 dosyası açılamıyor</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>Klasörler en fazla %n düzey iç içe olabilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>Klasör bilgileri güncelleştiriliyor</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Şifreleniyor...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tahmini Kalan Süre:</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>Eşitleme durduruldu: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>Eşitleme iptal edildi.</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>Kasa açık değil.</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>Eşitleme eşleri listesi okunamadı.</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Tanımlı eşitleme eşi yok.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>Bu bilgisayara ait eşitleme eşi yok.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>%1 kasa klasörü okunamıyor.</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>%1 üzerinde eşitleme başlatılıyor: %2 → %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Eşitleme durumu dosyası okunamadı</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Eşitleme başarısız oldu: eş yok</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 atlandı: dosya veya klasör değil</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>%1 atlandı: başka bir öğe bundan yalnızca büyük/küçük harf bakımından farklı</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>%1 klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>%1 klasörü kasada oluşturulamadı</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>%1 atlandı: bilgisayardaki konum normal bir klasör değil</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 kasadan diske kopyalanıyor: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>%1 bilgisayara kopyalanamadı: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 diskten kasaya kopyalanıyor: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>%1 kasaya kopyalanamadı: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>Kasanın dizini kaydedilemedi (hata %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Eşitleme durumu dosyası yazılamadı</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>%1 üzerinde tarama başlatılıyor: %2 → %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 eşitleme sırasında değişti; bir sonraki çalıştırmaya bırakıldı</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>Eşitleme başarısız oldu: %1 klasörü okunamıyor (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>Eşitleme başarısız oldu: %1 konumuna başka bir sürücü bağlı</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>%1 klasörü zaten %2 kasasıyla eşitleniyor.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>%1 klasörü, zaten %3 kasasıyla eşitlenen %2 öğesini içeriyor veya onun içinde bulunuyor.</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Eşitleme ilerlemesi:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Eşitleme</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Kasa eşitleniyor: %1 / %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Hiçbir öğe eşitlenmedi</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Eşitleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Onarım başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Dosya Silme Onayı</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Silme</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Seçimimi hatırla ve bir daha sorma</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>%1 atlandı: artık kasada değil</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 atlandı: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>%1 klasörü kasada tutuldu: klasör boş değil</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>Kasadan sil: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>%1 kasadan silinemedi</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>Kasadan silme: %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>%1 atlandı: artık bilgisayarda değil</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 atlandı: dosya veya klasör değil</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>%1 klasörü bilgisayarda tutuldu: klasör boş değil</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>Diskten sil: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>%1 bilgisayardan silinemedi</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>Diskten silme: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>Eşitleme tamamlanmadı. Nedenini ilerleme günlüğünde görebilirsiniz.</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>Aşağıdaki klasör kasadan kalıcı olarak silinecek. Devam etmek istiyor musunuz?
Devam ederseniz bu klasörü kurtaramazsınız.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Aşağıdaki dosya kasadan kalıcı olarak silinecek. Devam etmek istiyor musunuz?
Devam ederseniz bu dosyayı kurtaramazsınız.

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>Aşağıdaki klasör bilgisayardan kalıcı olarak silinecek. Devam etmek istiyor musunuz?
Devam ederseniz bu klasörü kurtaramazsınız.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Aşağıdaki dosya bilgisayardan kalıcı olarak silinecek. Devam etmek istiyor musunuz?
Devam ederseniz bu dosyayı kurtaramazsınız.

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>Eşitleme iptal edildi: kalan silme işlemleri yapılmadı.</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>Onarım tamamlandı.</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>Dizin dosyası onarımı başlatılıyor</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>Kasa açık değil.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>Veri dosyası eksik olduğundan bir öğe kasadan kaldırıldı:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>Veri dosyaları eksik olduğundan %n öğe kasadan kaldırıldı:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ve %n öğe daha</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>%1 kaldırıldı: veri dosyası eksik</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Açılan dosyalar kasalarına kaydediliyor...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>“%1” kasası açık kalıyor: açılan bir dosya hâlâ bu kasaya kaydediliyor.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>Kullanılan USB sürücü çıkarıldığından %1 devam edemiyor. %1 uygulamasından çıkmak için Tamam&apos;a tıklayın</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>%1 klasörü oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>%1 dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 klasörü yok.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Kopyalama iptal edildi.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>Bu kasanın önceki bir geri yüklemesi yarıda kesildi. Bu işlem, kasaların kilidi bir sonraki açılışında geri alınacak: Kasaları kilitleyin, kilidini açın ve yeniden geri yükleyin. Kasanın önceki içeriği %1 konumunda.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>Bu kasanın önceki bir geri yüklemesi tamamlanmadı ve klasörleri olduğu gibi bırakıldı. Kasanın önceki içeriği %1 konumunda.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>Geri yükleme %1 yanında hazırlanamıyor.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>%1 klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>Bu yedeği geri yüklemek için yeterli boş alan yok: %1 gerekli, %2 boş.</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>Geri yüklenen kasanın anahtar dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>Bu yedeğin kasa dizini kendi anahtarıyla açılamıyor.</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>Geri yüklenen kasa diske yazılamıyor.</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>Kasanın geri yüklenen kopyası hazır değil.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>%1 kasa klasörü değiştirilemiyor.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>%1 kasa klasörü eski yerine konamıyor: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>%1 kasa klasörü değiştirilemiyor: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>%1 kasa klasörü eski yerine konamıyor: geri yükleme kaydı artık yok.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>%1 kasa klasörü eski yerine konamıyor: O zamandan beri bu klasörün başka bir geri yüklemesi başladı.</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>Geri yüklenen kasa yerinde değil.</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>%1 geri yüklemesi kaydedilemiyor.</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Klasör adı:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Tam yol:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Toplam dosya sayısı:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Toplam depolama alanı:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kasa Parolasını Ayarla</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Kasayı onar</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Şifreleme türü:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Toplam dosya sayısı:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Toplam depolama alanı:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Tam Fiziksel Yol:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Kasa sürümü:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Yükselt</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Eşitleme eşleri:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ana bilgisayar</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Yerel klasör</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kasa klasörü</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>%1 klasörü programın ayarlar klasörünü içerdiğinden veya bu klasörün içinde bulunduğundan eşitlenemez.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>%1 klasörü bir kasayı içerdiğinden veya bir kasanın içinde bulunduğundan eşitlenemez.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Lütfen eşitlenecek klasörü seçin:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>%1 klasörü zaten bu kasayla eşitleniyor.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Eşitleme eşi eklenemedi: kasanın eş listesi %1.</translation>
    </message>
    <message>
        <source>read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>written</source>
        <translation>yazılamıyor</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>Bu eşitleme eşi artık kasanın listesinde değil.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Eşitleme eşi kaldırılamadı: kasanın eş listesi %1.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Anahtarı şifrelemek için lütfen yeni bir parola girin:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Lütfen yeniden deneyin ve bir parola girin</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>Kasanın parolası kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Kasayı en son sürüme yükseltmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>Kasa yükseltilmedi: %1 klasörü okunamıyor.</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>Kasa yükseltilmedi: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Onarım İlerlemesi</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>%1 klasörü okunamıyor</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>Kasa onarılmadı: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>Kasanın parolası kaydediliyor</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>Kasa yükseltiliyor</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Kasa onarılıyor</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>“%1” kasasının onarımı bir süredir ilerlemiyor; sürücü yanıt vermiyor olabilir. Onarımın durması istendi; sürücü yanıt verdiğinde sona erecek ve nasıl bittiği size bildirilecek.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>“%1” kasasının onarımı tamamlandı.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>“%1” kasasının onarımı bitmeden durdu; o ana kadar yapılanlar kaydedildi. Tamamlamak için kasayı yeniden onarın.</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>Eşitleme eşi ekleniyor</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Kullanıcı Oturumu Aç</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>E-posta adresinizi girin:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Parolanızı girin:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Parolanızı sıfırlamak için aşağıdaki bağlantıya tıklayın</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Parolayı sıfırla</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum Aç</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Parolanız veya e-posta adresiniz doğru değil, lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>Parolanız veya e-posta adresiniz boş. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>Bulut oturum açma hizmetine ulaşılamıyor, lütfen İnternet bağlantınızı denetleyin.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>En fazla deneme sayısı aşıldı. Yeniden denemek için lütfen 1 dakika bekleyin.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>Parolanız veya e-posta adresiniz doğru değil. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>Bulut oturum açma hizmeti, Lockora&apos;nın bu derlemesinde ayarlanmamış.</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Yanlış yanıt kodu.</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Hoş Geldiniz</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>Lockora&apos;ya hoş geldiniz!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Bu ürünle değerli belgelerinizi, fotoğraflarınızı ve diğer dosyalarınızı parolayla korumaya yardımcı olabilirsiniz! Ayrıca birlikte gelen Yedekleme aracıyla verilerinizi yedekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Son Kullanıcı Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Lütfen aşağıdaki Lisans Sözleşmesi&apos;ni dikkatle okuyun</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>Lisans Sözleşmesi&apos;ni okudum ve kabul ediyorum</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Lisans Sözleşmesi&apos;ni ve şunu okudum, kabul ediyorum: </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Gizlilik Bildirimi</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Veri Koruma</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>Dosyalarınızı korumanın 4 yolu</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dosyaları ana ekrana sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dosyaları ana ekrana kopyalayıp yapıştırın</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Dosyalara gözatıp eklemek için &apos;Dosya Ekle&apos; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Verilerinizi kayba karşı korumak için Verileri Yedekle&apos;yi kullanın</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
</TS>
