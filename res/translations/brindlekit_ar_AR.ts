<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ - حول</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>بيان الخصوصية</translation>
    </message>
    <message>
        <source>License</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>برامج الجهات الخارجية</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>تتعذر قراءة المجلد %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>تتعذر قراءة الملف %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>تتعذر كتابة الملف %1.</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>لا تتوفر ذاكرة كافية لنسخ %1.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>تم إلغاء النسخ.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>تتعذر كتابة الملف %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>يتعذر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>المجلد %1 غير موجود.</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>فشل مولّد الأرقام العشوائية.</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>يتعذر تخزين مفتاح الخزنة في النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>يتعذر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>تتعذر كتابة النسخة الاحتياطية على القرص.</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>لا يوجد ما يمكن نسخه احتياطيًا لأن خزنتك لا تحتوي على أي بيانات.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>الخزنة %1 غير موجودة.</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>جارٍ حفظ الخزنة «%1»</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>تعذر حفظ الخزنة، ولذلك لم يتم نسخها احتياطيًا: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>جارٍ النسخ الاحتياطي...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>جارٍ النسخ الاحتياطي للخزنة «%1»</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>جارٍ قياس حجم الخزنة «%1»</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>جارٍ إزالة النسخ الاحتياطية القديمة</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>اكتمل النسخ الاحتياطي بنجاح.</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>تم إلغاء النسخ الاحتياطي. لم يتم إنشاء أي نسخة احتياطية.</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>جارٍ حفظ الخزنة؛ لم يتم إنشاء النسخة الاحتياطية. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>تعذر إنشاء النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>لا يوجد أي ملف نسخة احتياطية في موقع النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>استعادة خزنة</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>استعادة إصدار سابق</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>تتعذر كتابة قائمة الخزنات.</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>إنشاء كلمة المرور</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>أنشئ كلمة المرور:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>أكّد كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يجب أن يذكّرك تلميح كلمة المرور بكلمة المرور، وأن يكون في الوقت نفسه غامضًا جدًا بالنسبة إلى أي شخص آخر.&lt;/p&gt;&lt;p&gt;مثال: لكلمة المرور &lt;b&gt;Blue#Harbour1987&lt;/b&gt; يكون التلميح &lt;b&gt;القارب الأول، سنة تعارفنا&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وأحرفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم أحرفًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>لا يمكن نسخ &quot;%1&quot; أو قصه أو سحبه: يحتوي اسمه على &quot;|&quot;.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>أدخل كلمة المرور الحالية:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>أدخل كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>أعد إدخال كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يجب أن يذكّرك تلميح كلمة المرور بكلمة المرور، وأن يكون في الوقت نفسه غامضًا جدًا بالنسبة إلى أي شخص آخر.&lt;/p&gt;&lt;p&gt;مثال: لكلمة المرور &lt;b&gt;Blue#Harbour1987&lt;/b&gt; يكون التلميح &lt;b&gt;القارب الأول، سنة تعارفنا&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وأحرفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم أحرفًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>جارٍ نقل العناصر...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>جارٍ نسخ الملف...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>جارٍ نقل العنصر...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>جارٍ معالجة العناصر...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>جارٍ نسخ العنصر...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; إلى &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>يتعذر النقل</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل عنصر بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> نعم </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source> No </source>
        <translation> لا </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>فشل النقل</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>فشل النسخ</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>جارٍ فك تشفير العناصر لبرنامج آخر</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>هل تريد بالتأكيد حذف الملف؟</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>عدم طرح هذا السؤال مرة أخرى.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>جارٍ حفظ قائمة الخزنات</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>لم يستجب محرك الأقراص في الوقت المحدد؛ يستمر العمل في الخلفية.</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>جارٍ تحميل الخزنة «%1»</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>جارٍ حفظ الخزنة «%1»</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>تعذر حفظ الخزنة %1؛ سيتم الاحتفاظ بتغييراتك إلى أن يصبح الحفظ ممكنًا. الخطأ: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>تعذر حفظ قائمة الخزنات في %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>تعذر تحميل هذه الخزنة، فقد تكون موجودة على كمبيوتر آخر أو تمت إزالة ملف الخزنة الأصلي يدويًا. الخطأ: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>أمر الملفات</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>جارٍ انتظار الملفات قيد المعالجة</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>لم يستجب محرك الأقراص في الوقت المحدد، ولذلك لم يتم فتح الخزنة. تحقق من محرك الأقراص وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - توجد بالفعل خزنة بالاسم الذي حددته. حدد اسمًا مختلفًا للخزنة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - توجد بالفعل خزنة بالاسم نفسه.
يُرجى إدخال اسم جديد</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>تتعذر إضافة هذه الخزنة. الخطأ: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> - تسجيل دخول المستخدم</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>جارٍ تسجيل الدخول إلى الحساب السحابي</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>جارٍ الاتصال بالحساب السحابي</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>هذه ليست كلمة المرور الصحيحة لهذه الخزنة. هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>جارٍ التحقق من مفتاح الخزنة...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>يُرجى المحاولة مرة أخرى</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 كيلوبايت</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
</context>
<context>
    <name>FilesController</name>
    <message>
        <source>Listing the files</source>
        <translation>جارٍ سرد الملفات</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 ليس مجلدًا ولا ملفًا. يشفّر هذا التطبيق مجلدًا أو ملفًا فقط. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>تم استبعاد هذه الارتباطات:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>لا تُضاف الملفات والمجلدات المخفية إلى الخزنة. تم استبعاد: %1، في:
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>جارٍ فحص الملفات</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>يتعذر تشفير الملف المحدد. قد يرجع ذلك إلى قيد في نظام ملفات محرك أقراص USB المحمول، أو إلى امتلاء محرك الأقراص.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>تتعذر إضافة ملفات هنا.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - تحديد الملفات المراد تشفيرها</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>تم استخراج الملفات المحددة إلى: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>جارٍ سرد العناصر</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>يتعذر على %1 استخراج بعض العناصر المحددة.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية، ولا يمكن نسخه.</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>جارٍ تجهيز المجلدات</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>يتعذر على %1 إنشاء مجلد في المسار المحدد.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>يحتوي المجلد بالفعل على ملف باسم &apos;%1&apos;. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>جارٍ فك التشفير...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>يُرجى اختيار مجلد لاستخراج الملفات إليه:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>لا يمكن نسخ المجلد %1 إلى نفسه.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>جارٍ نقل الملف...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>جارٍ نسخ الملف...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>تعذر نقل هذه الملفات:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>تعذر نسخ هذه الملفات:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>جارٍ فتح الملف في برنامجه</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>لم يبدأ برنامج %1 بعد. سيُفتح الملف عند بدئه.</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>جارٍ تخزين الملف المفتوح في خزنته...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>التغييرات على %1 ليست في الخزنة بعد، ولذلك لن يُعاد فتح الملف: النسخة المفتوحة تحتفظ بالتغييرات.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>يتعذر استخدام المجلد المؤقت %1، ولذلك لا يمكن فتح ملفات الخزنة في برامجها.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>تعذر فك تشفير الملف %1 إلى المجلد المؤقت.</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>يتعذر على التطبيق فتح الملف لأنه لا يجد أي محرر لهذا النوع من الملفات.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>الملف [%1] غير صالح ولا يمكن فتحه أو فك تشفيره.</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>يحتوي %1 بالفعل على ملف باسم &apos;%2&apos;. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>جارٍ تخزين الملفات المفتوحة في خزناتها...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>لا يزال %1 مفتوحًا في برنامجه. التغييرات التي تُحفظ هناك من الآن فصاعدًا لن تُخزَّن في الخزنة؛ وعند التأمين أو الإنهاء، ستُسأل عما إذا كنت تريد إعادة الملف إلى الخزنة.</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>لم يعد %1 موجودًا في خزنته، ولذلك لم تُخزَّن التغييرات المحفوظة في برنامجه. وعند التأمين أو الإنهاء، ستُسأل عما إذا كنت تريد إعادة الملف إلى الخزنة.</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>تتعذر إضافة جميع الملفات.</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>تغيّر الملف %1 أثناء إضافته، ولذلك لم يُخزَّن. يُرجى إضافته مرة أخرى بعد أن يتوقف عن التغيّر.</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>يتعذر استخراج الملف.</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>تم اكتشاف خزنة من إصدار سابق.
يُرجى مراجعة موقع Lockora على الويب للاطلاع على إرشادات الترقية.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>تتعذر إعادة تسمية المجلد %1 إلى %2. يُرجى التأكد من أن محرك الأقراص المحمول غير محمي ضد الكتابة.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>تتعذر كتابة %1. يُرجى التأكد من أن محرك الأقراص المحمول غير محمي ضد الكتابة.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - اتفاقية ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - إنشاء كلمة المرور</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>لا يمكن لـ %1 المتابعة لأنه توجد خزنة بالفعل على محرك الأقراص المحمول. يُرجى إزالتها والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>هذه ليست كلمة المرور الصحيحة لهذه الخزنة. هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>أدخل كلمة المرور لإلغاء تأمين الخزنة:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>جارٍ ترقية مفتاح الخزنة...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>لم يتم العثور على ملف فهرس لهذه الخزنة. يُرجى تشغيل الإصلاح!</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>توجد خزنة بالفعل على محرك الأقراص المحمول. هل تريد استخدام هذه الخزنة؟</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تتعذر كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>يُرجى التأكد من أن محرك الأقراص المحمول مهيأ وغير محمي ضد الكتابة.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>تعذرت كتابة الإعدادات في %1.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - طريقة الاستخدام</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>يتعذر العثور على الملف %1</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>يتعذر إنشاء المجلد الوجهة %1: إنه ليس مجلدًا</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>يتعذر إنشاء المجلد الوجهة %1</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>يتعذر فتح الملف المصدر %1</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>تنتهي الحزمة في منتصف سجل</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>مسار سجل تالف</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>تم رفض مسار السجل &quot;%1&quot;</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>بيانات سجل تالفة لـ %1</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>سجل ارتباط تالف %1</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>تم رفض مسار السجل &quot;%1&quot;: %2 ليس مجلدًا</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>يتعذر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>يعلن السجل %1 عن %2 بايت</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>يتعذر فتح ملف الإخراج %1: إنه موجود بالفعل</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>يتعذر فتح ملف الإخراج %1: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>فشل في الكتابة أثناء الكتابة إلى %1</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>فشل فك الضغط</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>السجل %1 تالف: تنتهي بياناته مبكرًا</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>السجل %1 تالف</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>يتجاوز السجل %1 عند فك ضغطه الحجم المعلن له</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>يصبح حجم السجل %1 عند فك ضغطه %2 بايت، وليس %3</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>جارٍ انتظار عنصر قيد الاستخدام...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>يُرجى الانتظار</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>انتهت مهلة الاتصال بالخادم البعيد</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>شهادة الخادم غير موثوق بها.</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>لم يعد %1 موجودًا في الخزنة.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>تم الإلغاء.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>الاسم %1 طويل جدًا لاسم ملف هنا.</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>تعذر فك تشفير %1: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 ليس ملفًا ولا مجلدًا.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>تعذر إنشاء المجلد %1.</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي المجلد %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية.</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>لا يمكنك إنشاء مجلد هنا.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>يُرجى إدخال اسم للمجلد الجديد:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>يوجد بالفعل مجلد بالاسم الذي حددته. حدد اسمًا مختلفًا للمجلد وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>يُرجى إدخال اسم جديد:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>سيتم تغيير ملحق اسم الملف. هل تريد بالتأكيد إعادة تسميته؟</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>يوجد بالفعل عنصر بالاسم الذي حددته. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>تعذر حفظ قائمة الخزنات في %1.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>لقد اخترت حذف الخزنة [%1]. سيتم أيضًا حذف كل الملفات الموجودة في هذه الخزنة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>جارٍ إزالة ملفات الخزنة</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>تعذرت إزالة بعض ملفات الخزنة %1 من %2.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>هل تريد بالتأكيد حذف العناصر المحددة؟</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>برامج الجهات الخارجية</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora برنامج حر: يمكنك إعادة توزيعه و/أو تعديله بموجب شروط رخصة جنو العمومية (GNU General Public License) كما نشرتها مؤسسة البرمجيات الحرة، إما الإصدار 3 من الرخصة أو (حسب اختيارك) أي إصدار لاحق.&lt;/p&gt;&lt;p&gt;يتم توزيع Lockora على أمل أن يكون مفيدًا، ولكن دون أي ضمان؛ ودون حتى الضمان الضمني لقابلية التسويق أو الملاءمة لغرض معين. راجع رخصة جنو العمومية أدناه لمزيد من التفاصيل.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;حقوق النشر (C) The Qt Company Ltd. ومساهمون آخرون. يُستخدم Qt بموجب رخصة جنو العمومية الصغرى الإصدار 3 (LGPL-3.0) الواردة أدناه؛ وتتوفر شفرته المصدرية من &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; ومن مصادر الحزم في نظامك.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;حقوق النشر (c) The OpenSSL Project Authors. يخضع OpenSSL لترخيص Apache License 2.0 الوارد أدناه؛ وتتوفر شفرته المصدرية من &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;تم إنشاء Lockora باستخدام البرامج التالية.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;تستند رخصة LGPL-3.0 إلى ما يلي:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>لا يوجد مستعرض ويب على هذا الكمبيوتر لفتح الصفحة. عنوانها:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>يُرجى إدخال اسم للمجلد الجديد:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>فشل إنشاء المجلد &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>يُرجى إدخال اسم جديد:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>يوجد بالفعل عنصر بالاسم الذي حددته. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>يتعذر على التطبيق إعادة تسمية ملف</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>هل تريد بالتأكيد حذف العناصر المحددة؟</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>جارٍ إيقاف الأوامر قيد التشغيل...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>لم يتوقف %1 في الوقت المحدد. ستبقى الخزنات مفتوحة؛ قم بالتأمين مرة أخرى بعد انتهائه.</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>لم يتوقف إنشاء فهرس البحث في الوقت المحدد. ستبقى الخزنات مفتوحة؛ قم بالتأمين مرة أخرى بعد انتهائه.</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>جارٍ تخزين الملفات المفتوحة في خزناتها...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>لا يزال تخزين الملفات المفتوحة في خزناتها جاريًا. ستبقى الخزنات مفتوحة؛ قم بالتأمين مرة أخرى بعد انتهائه.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>تعذر تخزين التغييرات على %1 في الخزنة. ستبقى الخزنات مفتوحة حتى لا تُفقد التغييرات: احفظ الملف مرة أخرى، أو احتفظ بنسخة منه في مكان آخر.</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>جارٍ السؤال عن الملفات المفتوحة</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>تم تغيير %1 بعد خروجه من خزنته، ولا توجد خزنة مفتوحة لاستقباله. هل تريد تجاهل التغييرات؟</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> تجاهل </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> احتفاظ </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>تم تغيير %1 بعد خروجه من خزنته. هل تريد إعادته إلى %2 كملف جديد، أم تجاهل التغييرات؟</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> إعادة </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>جارٍ إعادة الملفات المفتوحة إلى خزناتها...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>تم تمكين التسجيل. سيتم إنشاء ملف السجل هنا:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>جارٍ فتح صفحة الويب</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>يعمل هذا التطبيق على Qarro Charger وهو في وضع القراءة فقط.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل ملف بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; إلى &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>فشل النقل</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>فشل النسخ</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>جارٍ نقل العنصر...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>جارٍ نسخ العنصر...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>لم تعد هذه العناصر موجودة في المكان الذي نُسخت أو قُصّت منه، وتم تخطيها:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>يتعذر النقل</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>لم تعد هذه العناصر في مكانها السابق، ولم يتم نقلها:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>يعمل هذا التطبيق على جهاز Pellmor وهو في وضع القراءة فقط.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - خيارات</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - حول</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>لم يتم تغيير كلمة المرور: تتعذر قراءة %1 (err=%2).</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>لم يتم تغيير كلمة المرور: تتعذر كتابة %1 (err=%2). لا تزال كلمة المرور الحالية تفتح محرك الأقراص.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>كلمة المرور الحالية التي تم إدخالها غير صالحة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>تم تغيير كلمة المرور، ولكن تتعذر كتابة ملف الإعدادات %1: لم يتم تخزين تلميح كلمة المرور وتاريخ التغيير.</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>يُرجى تحديد الخزنة التي تريد تغيير كلمة مرورها.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>تلميح كلمة المرور</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>انتهت صلاحية كلمة مرور %1. يوصى بتغيير كلمة المرور كثيرًا لضمان أعلى مستوى من الأمان. هل تريد تغييرها الآن؟</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>جارٍ انتظار مجلد قيد الاستخدام</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>خطأ في مراقبة الملفات</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>تتعذر الكتابة على محرك الأقراص: %1 في وضع القراءة فقط.</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>لم يتم تغيير كلمة المرور: تتعذر كتابة %1، ولم يتسنَّ بعد إعادة جميع ملفات المفاتيح القديمة إلى مكانها. لا تزال كلمة المرور الحالية تفتح محرك الأقراص؛ وستُعاد الملفات القديمة إلى مكانها في المرة التالية التي يُلغى فيها تأمين محرك الأقراص.</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>جارٍ تغيير كلمة المرور...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>يستغرق تغيير كلمة المرور وقتًا أطول من المتوقع لأن الكتابة على محرك الأقراص بطيئة. ستصبح النافذة جاهزة مرة أخرى بعد انتهائه.</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>لا يزال إنشاء فهرس البحث جاريًا: قد لا يعثر البحث على كل العناصر بعد.</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>جارٍ إيقاف إنشاء فهرس البحث...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>جارٍ إنشاء فهرس البحث...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>مجلد الإعدادات %1 تالف: إنه ارتباط إلى مكان آخر. لم تتم كتابة أي شيء فيه.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>تتعذر الكتابة على محرك الأقراص %1 (قد يكون محميًا ضد الكتابة أو مُركّبًا للقراءة فقط)، ولذلك لا يمكن إعداد %2 عليه.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>تتعذر الكتابة على محرك الأقراص %1 (قد يكون محميًا ضد الكتابة أو مُركّبًا للقراءة فقط). يعمل %2 في وضع القراءة فقط: يمكنك فتح ملفاتك واستخراجها، ولكن لا يمكن تغيير أي شيء على محرك الأقراص.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[تحديد اللغة]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>خزنتي</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>شريط الأدوات الرئيسي</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>إضافة ملف (ملفات)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>تفاصيل</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>أيقونات</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>الحصول على الدعم عبر الإنترنت...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>حفظ الملف (الملفات) في</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>نقل إلى مجلد...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>إظهار الإصدارات السابقة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>الانتقال إلى البداية</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>نسخ البيانات احتياطيًا</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>استعادة البيانات</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>إضافة نظير مزامنة</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>حالة المزامنة</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>نسخ الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>إضافة خزنة هنا</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>إضافة ملف أو إنشاء مجلد هنا</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> نعم </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source> No </source>
        <translation> لا </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>حذف مرجع الملف</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>ملفاتي المحمية</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% مستخدمة)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>يُرجى الانتظار حتى ينتهي إنشاء فهرس البحث...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>محرك أقراص USB محمول</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>اسم العنصر الحالي غير صالح.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>اسم العنصر مكرر.</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>هذه الخزنة في وضع القراءة فقط.</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1، حماية الخزنة: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>%1 خالية على القرص من أصل %2 (%3% مستخدمة)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>تعذر تحميل هذه الخزنة، فقد تكون موجودة على كمبيوتر آخر أو تمت إزالة ملف الخزنة الأصلي يدويًا.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>تعذر تحميل هذه الخزنة، فقد تكون موجودة على كمبيوتر آخر أو تمت إزالة ملف الخزنة الأصلي يدويًا. الخطأ: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>يتعذر على التطبيق فتح الملف لأنه لا يجد أي محرر لهذا النوع من الملفات.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>تتعذر قراءة المجلد %1: ملف الفهرس الخاص به تالف. تبقى ملفاته على محرك الأقراص، وإصلاح الخزنة يعيدها.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>مرحبًا بك في معالج الجهاز الجديد.

سيرشدك هذا المعالج خلال عملية تكوين محرك أقراص محمول مستقل جديد.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>يُرجى تحديد محرك أقراص USB من القائمة أدناه </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك الأقراص</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>يقوم Brindle بتنزيل البيانات ونسخها لجعل محرك أقراص USB المحمول قابلاً للنقل. قد تستغرق هذه العملية عدة دقائق</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>جارٍ تنزيل ملفات الإعداد</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>جارٍ نسخ البيانات إلى محرك الأقراص المحمول</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>تم تكوين الجهاز بنجاح!

يمكنك الآن إغلاق هذا المعالج وإزالة الجهاز.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - محرك أقراص محمول جديد</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>يحتوي محرك الأقراص %1 على خزنة بالفعل. لن يُعاد إعداده حتى لا يُفقد أي شيء عليه.</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>لم يعد محرك الأقراص %1 موجودًا أو أصبح يحتوي على خزنة الآن. لم تتم كتابة أي شيء عليه.</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>لا تحتوي الحزمة التي تم تنزيلها على %1. لم تتم كتابة أي شيء على محرك الأقراص.</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>تتعذر قراءة البرنامج %1. لم تتم كتابة أي شيء على محرك الأقراص.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تتعذر كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>تتعذر كتابة %1. يُرجى التأكد من أن محرك الأقراص المحمول غير محمي ضد الكتابة.</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>تعذر حفظ قائمة الخزنات لمحرك الأقراص هذا.</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>تعذرت كتابة كل البيانات على محرك الأقراص المحمول %1.</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>جارٍ إعداد محرك أقراص محمول جديد</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>فشل تثبيت العملية.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>فشل التحقق من توقيع التنزيل.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>المهلات</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>انتهاء صلاحية كلمة المرور</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>انتهاء الصلاحية بالأيام:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = تعطيل المهلة</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>مهلة التطبيق</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>المهلة بالدقائق:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>التأكيد</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>تأكيد حذف الملفات</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>طريقة التشفير المفضلة:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 بت</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 بت</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 بت</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 بت</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>خيارات التركيب</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>موقع التركيب</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>مجلد المفضلة</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>حرف محرك الأقراص</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>الاحتفاظ بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>تمكين الاحتفاظ التلقائي بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>عدد النسخ الاحتياطية المحتفظ بها:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>خيارات النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>موقع النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>بيانات التطبيقات</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>مستنداتي</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>تمكين خيار كلمة مرور منفصلة للخزنة</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>يسمح تمكين هذا الخيار للمستخدم بتغيير كلمة مرور خزنة مفردة.</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>تسجيل الدخول التلقائي</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>إعادة تعيين كلمة المرور المحفوظة</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>يمسح هذا الزر كلمة المرور المحفوظة التي تُعرض على شاشة تسجيل الدخول</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>البدء التلقائي</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>البدء عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>عند تحديد هذا الخيار، يبدأ التطبيق في كل مرة تسجّل فيها الدخول</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>يجب إعادة تشغيل التطبيق لكي تصبح هذه التغييرات سارية المفعول</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>لا يمكن أن يكون تلميح كلمة المرور مطابقًا لكلمة المرور</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>لا يمكن أن يحتوي تلميح كلمة المرور على كلمة المرور</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>يُرجى استخدام أحرف إنجليزية</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>حدثت مشكلة أثناء تشغيل هذا التطبيق.
يُرجى النقر فوق &quot;موافق&quot; للإبلاغ عن هذه المشكلة أو &quot;إلغاء الأمر&quot; للإنهاء.

إذا كانت هذه المشكلة تتكرر لديك ويمكنك إخبارنا
بكيفية إعادة إنتاجها، فيُرجى الاتصال بـ </translation>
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
يُرجى تنزيل أحدث إصدار تجريبي من صفحة التنزيل والتحقق
مما إذا كانت المشكلة لا تزال موجودة فيه. يوجد ارتباط تنزيل
الإصدارات التجريبية أسفل صفحة التنزيل.

بيانات المشكلة:
اسم الملف: %1 (%2)
الدالة: %3 الشرط %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>حدثت مشكلة</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>جارٍ إرسال التقرير...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>إرسال تقرير</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>تم إرسال التقرير بنجاح!</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>خطأ في إرسال التقرير!
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>خدمة الإبلاغ عن المشكلات غير مُعدّة في هذا الإصدار من Lockora. لم يتم إرسال التقرير.</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>يتعذر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>تتعذر كتابة كل بيانات المجلد %1 على محرك الأقراص.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>تتعذر قراءة الملف %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>تتعذر كتابة الملف %1: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> - خصائص الخزنة</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - خصائص المجلد</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>جارٍ إصلاح الخزنة</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>تحميل الخزنة</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>يمكن الوصول إلى موقع الخزنة ولكن تعذر تحميل الخزنة. هل تريد محاولة إصلاح الخزنة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>الخزنة تالفة!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>تم اكتشاف تلف في الخزنة. هل تريد محاولة إصلاح الخزنة الآن؟</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>إصلاح الآن</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>إصلاح لاحقًا</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>إزالة الملفات المعزولة</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ل&amp;صق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>جارٍ البدء...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>حفظ الكل</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>نعم لل&amp;كل</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>لا ل&amp;لكل</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إحباط</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>نسخ موقع الا&amp;رتباط</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ل&amp;صق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;مرحبًا بك في معالج الاستعادة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;سيرشدك هذا المعالج خلال عملية استعادة البيانات من نسخة احتياطية سابقة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>يُرجى اختيار الموقع المراد استعادته من ملف النسخة الاحتياطية والنقر فوق &apos;التالي&apos; للمتابعة.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يُرجى تحديد النسخة الاحتياطية المراد استعادتها والنقر فوق &apos;التالي&apos; للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;مفتاح التشفير للنسخة الاحتياطية المحددة غير متوفر. &lt;/p&gt;&lt;p&gt;توجد نسخة من المفتاح في النسخة الاحتياطية، ولكنها محمية بكلمة مرور.&lt;/p&gt;&lt;p&gt;يُرجى إدخال كلمة المرور التي كانت مستخدمة عند إنشاء النسخة الاحتياطية والنقر فوق &apos;التالي&apos; للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;كلمة المرور:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لقد أدخلت كلمة مرور غير صحيحة. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يُرجى الرجوع والمحاولة مرة أخرى.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;بالنقر فوق &apos;استعادة&apos; ستستبدل كل البيانات في الخزنة المحددة ببيانات من النسخة الاحتياطية.&lt;/p&gt;&lt;p&gt;انقر فوق &apos;السابق&apos; إذا كانت هناك حاجة إلى أي تغييرات قبل المتابعة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;جارٍ استعادة بيانات النسخة الاحتياطية.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لا تتوفر ملفات نسخ احتياطي أخرى.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;تمت استعادة البيانات بنجاح!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;يمكنك الآن إغلاق هذا المعالج والوصول إلى البيانات المستعادة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - معالج الاستعادة</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>حدد الخزنة المراد استعادتها</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>خزنة أخرى غير مدرجة</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ %n أيام</numerusform>
            <numerusform>منذ %n يومًا</numerusform>
            <numerusform>منذ %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>جارٍ التحقق من مفتاح النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>هل الخزنة التي تريد استعادتها نسخة احتياطية من هاتفك؟</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>جارٍ التحقق من كلمة المرور</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>عملية النسخ قيد التقدم. يُرجى الانتظار حتى تنتهي، وبعد ذلك يمكنك تشغيل عملية الاستعادة.</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>لم تعد الخزنة %1 موجودة على محرك الأقراص هذا.</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>الخزنة المستعادة</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>لا يوجد محرك أقراص لاستعادة هذه الخزنة إليه.</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>جارٍ وضع الخزنة المستعادة في مكانها</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>تم إيقاف الاستعادة.</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>تتعذر قراءة ملف الإصدار للخزنة المستعادة.</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>يتعذر فتح الخزنة المستعادة: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>جارٍ كتابة قائمة الخزنات</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>تتعذر كتابة قائمة الخزنات. قد تكون الخزنة المستعادة مفقودة بعد إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تتعذر كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>جارٍ إعادة الخزنة إلى مكانها</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>تعذر فتح الخزنة %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>تعذرت استعادة الخزنة. وهي على حالها كما كانت من قبل.
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>استعادة خزنة</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>جارٍ فتح الخزنة المستعادة</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>جارٍ سرد النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>تسمّي هذه النسخة الاحتياطية خزنتها «%1»، وهو اسم لا يصلح لخزنة. لا يمكن استعادتها كخزنة جديدة.</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>يوجد المحتوى السابق للخزنة في %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>تعذرت استعادة الخزنة.
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>انتهت استعادة الخزنة %1 بعد انقضاء مدة انتظارها وتم التراجع عنها. الخزنة على حالها كما كانت من قبل.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>انتهت استعادة الخزنة %1 بعد انقضاء مدة انتظارها وتعذر التراجع عنها. يوجد المحتوى السابق للخزنة في %2.</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>لم تتوقف مزامنة الخزنة %1 في الوقت المناسب.</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>تعذر إغلاق الخزنة %1: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>جارٍ إعادة الخزنة إلى مكانها؛ سيتم إعلامك عند انتهاء ذلك.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>انقطعت عملية استعادة سابقة للخزنة %1. تم التراجع عنها: الخزنة على حالها كما كانت قبل تلك الاستعادة. ابدأ هذه الاستعادة مرة أخرى.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>لم تكتمل عملية استعادة سابقة للخزنة %1 وتُركت على حالها. يوجد المحتوى السابق للخزنة في %2.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>جارٍ تسوية عملية استعادة سابقة</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>لا تزال عملية استعادة سابقة قيد الانتهاء. أغلق المعالج وابدأ هذه الاستعادة مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>تتم مزامنة هذه الخزنة مع مجلدات على الكمبيوتر. تستبعد الاستعادة ما سجلته آخر مزامنة، ولذلك ستدمج المزامنة التالية الخزنة وتلك المجلدات: فهي لا تحذف شيئًا، وتعود الملفات التي حُذفت منذ إنشاء النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>انتهت استعادة الخزنة %1 بعد انقضاء مدة انتظارها، ولا تزال الخزنة مفتوحة، ولم يتم التراجع عنها. يوجد المحتوى السابق للخزنة في %2.</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>تبقى الخزنة كما استُعيدت في الوقت الحالي. تتم تسوية الاستعادة في المرة التالية التي يُلغى فيها تأمين الخزائن.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>حدد ملفًا لاستعادته أدناه:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>استعادة </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>تتعذر قراءة الإصدار السابق.</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>تتعذر كتابة ملف الخزنة.</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>لا تتوفر ذاكرة كافية لاستعادة الملف.</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>يتعذر حفظ فهرس الخزنة: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 - استعادة إصدار سابق</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (المراجعة %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>تتعذر استعادة هذا الإصدار السابق: إنه ليس ملفًا من هذه الخزنة.</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>تعذرت استعادة الإصدار السابق؛ الملف على حاله كما كان.
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>يتعذر استخدام المجلد المؤقت %1، ولذلك لا يمكن فتح ملفات الخزنة في برامجها.</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>جارٍ حساب التغييرات المراد مزامنتها</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>جارٍ إيقاف عمليات الفحص للمزامنة</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>جارٍ الحصول على قائمة الملفات المراد مزامنتها...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>جارٍ المزامنة</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>جارٍ إيقاف المزامنة</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>جارٍ فك تشفير العناصر...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>تعذر تسليم بعض العناصر:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>جارٍ إلغاء التأمين</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>كلمة المرور غير صحيحة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>جارٍ حظر تسجيل الدخول</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>لقد تجاوزت الحد الأقصى (10) لمحاولات تسجيل الدخول. يجب الانتظار دقيقة واحدة قبل محاولة تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>تمت ترقية خزنتك إلى تنسيق جديد ذي أمان محسّن. لا يمكن فتحها إلا باستخدام هذا الإصدار من %1 أو الإصدارات اللاحقة. إذا كنت تستخدم هذه الخزنة على أجهزة أخرى، فيجب أن تعمل عليها أحدث إصدارات %1 أو تطبيقات الهاتف المحمول المصاحبة.</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>تعذر نسخ ملفات المفاتيح إلى %1 قبل ترقيتها. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>جارٍ التحقق من كلمة المرور...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>لم يستجب محرك الأقراص في الوقت المحدد، ولذلك لم يتم فتح الخزنات. تحقق من محرك الأقراص وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>تتعذر قراءة ملف المفتاح %1.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>تتعذر كتابة ملف المفتاح %1.</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>جارٍ تحويل قائمة الخزنات...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>فشل في قراءة ملف أنظمة الملفات (err=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>تتعذر كتابة قائمة الخزنات %1.</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>جارٍ ترقية مفتاح الخزنة...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>تعذّر الحصول على المفتاح</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>تتعذّر قراءة ملف الفهرس</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>تعذّر الحصول على بيانات تعريف المفتاح</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>تعذّر تعيين المفتاح</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>تعذرت ترقية مفتاح الخزنة في %1 (%2). لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>يتعذر إكمال تغيير متقطع لملفات المفاتيح: تتعذر كتابة %1 أو قراءته. لم يتم تغيير أي شيء آخر.</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>الخزنة الموجودة على محرك الأقراص المحمول مفقودة، هل تريد إنشاء خزنة جديدة؟</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>يتعذر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تتعذر كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>جارٍ تسوية عملية استعادة سابقة</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>&quot;%1&quot;: تم التراجع عن عملية استعادة انقطعت. الخزنة على حالها كما كانت قبل تلك الاستعادة.</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>&quot;%1&quot;: لم تكتمل عملية استعادة سابقة وتُركت على حالها. يوجد المحتوى السابق للخزنة في %2.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle - تكوين التحديثات</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>التحقق من وجود تحديثات الآن</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>كم مرة تريد التحقق من وجود تحديثات؟</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>مرة في الأسبوع</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>كل أسبوعين</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>مرة في الشهر</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>جارٍ التحقق من وجود تحديثات... يُرجى الانتظار</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>شكرًا لاستخدامك %1
أنت تستخدم %1 %2. لا تتوفر تحديثات حاليًا.
يُرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>فشل التحقق من وجود تحديثات:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>خدمة التحديث عبر الإنترنت غير مُعدّة في هذا الإصدار من Lockora.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>المجلد %1 ليس فارغًا. لم يتم فك حزم أي شيء.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>تعذر فك حزمة %1:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>تم فك ملف البرنامج إلى %1</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>جارٍ التحقق من وجود تحديثات... يُرجى الانتظار</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>جارٍ التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - تكوين التحديثات</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>تعذر حفظ إعداد التحديث في %1.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>جارٍ تنزيل التحديث...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>جارٍ تنزيل التحديث</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>فشل تحديث التطبيق.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>فشل التحقق من توقيع التنزيل.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>سيطبّق التطبيق التحديث الآن ثم يُعاد تشغيله.</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>تعذر بدء التحديث:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>تعذر إكمال تحديث تمت مقاطعته: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>لم يتم تثبيت التحديث إلى الإصدار %1: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>تم إكمال تحديث تمت مقاطعته إلى الإصدار %1.</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>ابدأ تشغيل %1 مرة أخرى لاستخدام الإصدار الجديد.</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>تم تحديث %1 إلى الإصدار %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>تم تثبيت التحديث إلى الإصدار %1، لكن البرنامج الموجود على محرك الأقراص يُبلغ عن الإصدار %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>تمت مقاطعة التحديث إلى الإصدار %1 ولم يتم تثبيته.</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>لا يمكن تحديث %1 على محرك الأقراص هذا: تتعذر الكتابة على محرك الأقراص (قد يكون محميًا ضد الكتابة أو مُركّبًا للقراءة فقط).</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>لم يُغلق البرنامج قيد التشغيل</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>تعذرت قراءة حزمة التحديث</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>حزمة التحديث تالفة أو غير مكتملة</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>كانت حزمة التحديث ستستبدل ملفات ليست جزءًا من البرنامج</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>أحد ملفات البرنامج على محرك الأقراص ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>تعذرت الكتابة على محرك الأقراص</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>تمت مقاطعة التحديث</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>السبب غير معروف</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>تعذرت قراءة نتيجة التحديث الأخير. إصدار %1 على محرك الأقراص هذا هو %2.</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>محرك الأقراص ممتلئ</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>عنوان التحديث %1 ليس عنوان https لملف.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>المجلد المؤقت %1 ليس خاصًا.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>يتعذر حفظ الملف %1: %2.</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>تمت إعادة توجيه التنزيل إلى %1، وهذا مرفوض.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>يتعذر جعل %1 قابلاً للتنفيذ.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>يتعذر بدء %1.</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>حجم التنزيل أكبر من %1 MiB، ولذلك تم إيقافه.</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>لا تذكر حزمة التحديث إصدارها.</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>إصدار حزمة التحديث هو %1، وليس الإصدار المعروض %2.</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>حزمة التحديث (الإصدار %1) ليست أحدث من هذا البرنامج (الإصدار %2).</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>لا تحتوي حزمة التحديث على ملف توقيع: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>تعذر فك حزمة التحديث: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>الملف %1 في حزمة التحديث غير موقّع بالمفتاح الذي يثق به هذا البرنامج.</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>لا يحتوي هذا الإصدار من Lockora على مفتاح للتحقق من حزم التحديث.</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>لا تحتوي حزمة التحديث على ملف توقيع.</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>لا يحتوي ملف توقيع حزمة التحديث على أي توقيع.</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>حزمة التحديث غير مكتملة: تنتهي في منتصف سجل.</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>حزمة التحديث غير موقّعة بالمفتاح الذي يثق به هذا البرنامج، أو تم تغييرها.</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>تعذرت قراءة حزمة التحديث للتحقق من توقيعها.</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>تعذر حفظ حزمة التحديث.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>تعذر فك حزمة التحديث.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>بدء مزامنة الملفات الآن.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>لا توجد ملفات للمزامنة.</numerusform>
            <numerusform>يوجد %n ملف للمزامنة.</numerusform>
            <numerusform>يوجد %n ملف للمزامنة.</numerusform>
            <numerusform>توجد %n ملفات للمزامنة.</numerusform>
            <numerusform>يوجد %n ملفًا للمزامنة.</numerusform>
            <numerusform>يوجد %n ملف للمزامنة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>حدد مجلدًا هدفًا:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>يتعذر فتح الملف %1 للقراءة
الخطأ: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>يتعذر فتح الملف %1 للكتابة
الخطأ: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>لا يوجد خطأ.</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>خطأ عام.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>القرص ممتلئ.</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>يحتوي اسم الملف على أحرف غير مسموح بها على جميع الأنظمة الأساسية، ولا يمكن نسخه.</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>الملف موجود بالفعل.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>يتعذر تشفير الملف المحدد. قد يرجع ذلك إلى قيد في نظام ملفات محرك أقراص USB المحمول، أو إلى امتلاء محرك الأقراص.</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>يتعذر نسخ الملف.</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>لم يتم العثور على العنصر.</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>مجلد الوجهة غير موجود.</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>مؤشر غير صالح.</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>الخزنة محمية ضد الكتابة.</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>مفتاح خاطئ.</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>العنصر مؤمَّن بواسطة مؤشر ترابط آخر.</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>تتعذر كتابة البيانات على القرص.</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>تتعذر قراءة البيانات من القرص.</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>تم إلغاء الإجراء.</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>لم يتم العثور على الخزنة.</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>خطأ في التشفير.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>تم رفض الوصول.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>لم يتم العثور على الملف.</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>تغيّر الملف أثناء إضافته.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>محرك الأقراص الذي يحتوي على %1 ممتلئ: المساحة الخالية %2.</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>محرك الأقراص الذي يحتوي على %1 ممتلئ.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>محرك الأقراص الذي يحتوي على %1 ممتلئ: تتطلب هذه العملية مساحة خالية لا تقل عن %2 عليه، والمتوفر %3.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>محرك الأقراص الذي يحتوي على %1 ممتلئ: تتطلب هذه العملية مساحة خالية لا تقل عن %2 عليه.</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>لا يمكن لنظام الملفات في محرك الأقراص الهدف أن يحتوي على ملف بهذا الحجم (4 غيغابايت أو أكثر).</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>الملف %1 غير موجود</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>الملف [%1] غير صالح ولا يمكن فتحه أو فك تشفيره. إما أنه تالف، أو تم العبث به، أو ينتمي إلى ترخيص آخر.
يمكنك حذف مرجع الملف، أو التحقق من توصيل محرك الأقراص والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>يتعذر فتح الملف %1</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>لا يمكن تداخل المجلدات لأكثر من %n مستوى.</numerusform>
            <numerusform>لا يمكن تداخل المجلدات لأكثر من %n مستوى.</numerusform>
            <numerusform>لا يمكن تداخل المجلدات لأكثر من %n مستوى.</numerusform>
            <numerusform>لا يمكن تداخل المجلدات لأكثر من %n مستويات.</numerusform>
            <numerusform>لا يمكن تداخل المجلدات لأكثر من %n مستوى.</numerusform>
            <numerusform>لا يمكن تداخل المجلدات لأكثر من %n مستوى.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>جارٍ تحديث معلومات المجلد</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>الوقت المقدر للإكمال:</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>تم إيقاف المزامنة: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>جارٍ البدء...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>تم إلغاء المزامنة.</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>الخزنة غير مفتوحة.</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>فشلت قراءة قائمة نظراء المزامنة.</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>لم يتم تعريف أي نظراء للمزامنة.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>لا يوجد نظراء مزامنة لهذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>تتعذر قراءة مجلد الخزنة %1.</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>جارٍ بدء المزامنة على %1: من %2 إلى %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>فشلت قراءة ملف حالة المزامنة</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>فشلت المزامنة: النظير غير موجود</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>تم تخطي %1: ليس ملفًا أو مجلدًا</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>تم تخطي %1: يختلف عنه عنصر آخر في حالة الأحرف فقط</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>فشل إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>فشل إنشاء المجلد %1 في الخزنة</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>تم تخطي %1: المكان على الكمبيوتر ليس مجلدًا عاديًا</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>نسخ %1 من الخزنة إلى القرص %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>فشل نسخ %1 إلى الكمبيوتر: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>نسخ %1 من القرص إلى الخزنة %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>فشل نسخ %1 إلى الخزنة: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>فشل حفظ فهرس الخزنة (الخطأ %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>فشلت كتابة ملف حالة المزامنة</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>جارٍ بدء الفحص على %1: من %2 إلى %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>تغيّر %1 أثناء المزامنة؛ وتُرك للتشغيل التالي</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>فشلت المزامنة: تتعذر قراءة المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>فشلت المزامنة: %1 هو موضع تركيب محرك أقراص آخر</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>المجلد %1 تتم مزامنته مع الخزنة %2 بالفعل.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>المجلد %1 يحتوي على %2 أو يقع داخله، وهذا الأخير تتم مزامنته مع الخزنة %3 بالفعل.</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>تقدم المزامنة:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - المزامنة</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>جارٍ مزامنة الخزنة %1 من %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>لم تتم مزامنة أي عناصر</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>اكتملت المزامنة بنجاح.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>اكتمل الإصلاح بنجاح.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>عدم الحذف</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>تذكّر اختياري وعدم السؤال مرة أخرى</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>تم تخطي %1: لم يعد موجودًا في الخزنة</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>تم تخطي %1: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>تم الاحتفاظ بالمجلد %1 في الخزنة: إنه ليس فارغًا</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>حذف من الخزنة: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>فشل حذف %1 من الخزنة</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>عدم الحذف من الخزنة: %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>تم تخطي %1: لم يعد موجودًا على الكمبيوتر</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>تم تخطي %1: ليس ملفًا أو مجلدًا</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>تم الاحتفاظ بالمجلد %1 على الكمبيوتر: إنه ليس فارغًا</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>حذف من القرص: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>فشل حذف %1 من الكمبيوتر</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>عدم الحذف من القرص: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>لم تكتمل المزامنة. يعرض سجل التقدم السبب.</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>سيتم حذف المجلد المذكور أدناه نهائيًا من الخزنة. هل تريد المتابعة؟
لن تتمكن من استرداد هذا المجلد إذا تابعت.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>سيتم حذف الملف المذكور أدناه نهائيًا من الخزنة. هل تريد المتابعة؟
لن تتمكن من استرداد هذا الملف إذا تابعت.

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>سيتم حذف المجلد المذكور أدناه نهائيًا من الكمبيوتر. هل تريد المتابعة؟
لن تتمكن من استرداد هذا المجلد إذا تابعت.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>سيتم حذف الملف المذكور أدناه نهائيًا من الكمبيوتر. هل تريد المتابعة؟
لن تتمكن من استرداد هذا الملف إذا تابعت.

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>تم إلغاء المزامنة: لم يتم تنفيذ عمليات الحذف المتبقية.</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>اكتمل الإصلاح.</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>بدء إصلاح ملف الفهرس</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>الخزنة غير مفتوحة.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>تمت إزالة عنصر واحد من الخزنة لأن ملف بياناته مفقود:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>تمت إزالة %n عنصر من الخزنة لأن ملفات بياناتها مفقودة:</numerusform>
            <numerusform>تمت إزالة %n عنصر من الخزنة لأن ملف بياناته مفقود:</numerusform>
            <numerusform>تمت إزالة %n عنصر من الخزنة لأن ملفات بياناتها مفقودة:</numerusform>
            <numerusform>تمت إزالة %n عناصر من الخزنة لأن ملفات بياناتها مفقودة:</numerusform>
            <numerusform>تمت إزالة %n عنصرًا من الخزنة لأن ملفات بياناتها مفقودة:</numerusform>
            <numerusform>تمت إزالة %n عنصر من الخزنة لأن ملفات بياناتها مفقودة:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n عنصر آخر</numerusform>
            <numerusform>و%n عنصر آخر</numerusform>
            <numerusform>و%n عنصر آخر</numerusform>
            <numerusform>و%n عناصر أخرى</numerusform>
            <numerusform>و%n عنصرًا آخر</numerusform>
            <numerusform>و%n عنصر آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>تمت إزالة %1: ملف بياناته مفقود</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>جارٍ تخزين الملفات المفتوحة في خزناتها...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>ستبقى الخزنة «%1» مفتوحة: لا يزال ملف مفتوح قيد التخزين فيها.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>لا يمكن لـ %1 المتابعة لأنه تمت إزالة محرك أقراص USB المستخدم. انقر فوق &quot;موافق&quot; للخروج من %1</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>يتعذر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>تتعذر قراءة الملف %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>المجلد %1 غير موجود.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>تم إلغاء النسخ.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>انقطعت عملية استعادة سابقة لهذه الخزنة. سيتم التراجع عنها في المرة التالية التي يُلغى فيها تأمين الخزائن: قم بتأمينها، ثم ألغِ تأمينها وأعد الاستعادة. يوجد المحتوى السابق للخزنة في %1.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>لم تكتمل عملية استعادة سابقة لهذه الخزنة، وتُركت مجلداتها على حالها. يوجد المحتوى السابق للخزنة في %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>يتعذر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>يتعذر تجهيز الاستعادة بجوار %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>تتعذر الكتابة في المجلد %1.</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>لا توجد مساحة خالية كافية لاستعادة هذه النسخة الاحتياطية: المطلوب %1، والمتوفر %2.</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>تتعذر كتابة ملف المفتاح للخزنة المستعادة.</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>يتعذر فتح فهرس الخزنة في هذه النسخة الاحتياطية باستخدام مفتاحها.</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>تتعذر كتابة الخزنة المستعادة على القرص.</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>النسخة المستعادة من الخزنة ليست جاهزة.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>يتعذر استبدال مجلد الخزنة %1.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>تتعذر إعادة مجلد الخزنة %1 إلى مكانه: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>يتعذر استبدال مجلد الخزنة %1: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>تتعذر إعادة مجلد الخزنة %1 إلى مكانه: لم يعد سجل الاستعادة الخاص به موجودًا.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>تتعذر إعادة مجلد الخزنة %1 إلى مكانه: بدأت عملية استعادة أخرى له منذ ذلك الحين.</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>الخزنة المستعادة ليست في مكانها.</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>يتعذر تسجيل استعادة %1.</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>اسم المجلد:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>المسار الكامل:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>إجمالي عدد الملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>تعيين كلمة مرور الخزنة</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>إصلاح الخزنة</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>نوع التشفير:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>إجمالي عدد الملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>المسار الفعلي الكامل:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>إصدار الخزنة:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>نظراء المزامنة:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>المجلد المحلي</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>مجلد الخزنة</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>المجلد %1 يحتوي على مجلد إعدادات البرنامج أو يقع داخله، ولا يمكن مزامنته.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>المجلد %1 يحتوي على خزنة أو يقع داخل خزنة، ولا يمكن مزامنته.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>يُرجى اختيار مجلد لمزامنته مع الخزنة:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>المجلد %1 تتم مزامنته مع هذه الخزنة بالفعل.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>تعذرت إضافة نظير المزامنة: لا يمكن %1 قائمة نظراء الخزنة.</translation>
    </message>
    <message>
        <source>read</source>
        <translation>قراءة</translation>
    </message>
    <message>
        <source>written</source>
        <translation>كتابة</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>لم يعد نظير المزامنة هذا موجودًا في قائمة الخزنة.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>تعذرت إزالة نظير المزامنة: لا يمكن %1 قائمة نظراء الخزنة.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>يُرجى إدخال كلمة مرور جديدة لتشفير المفتاح:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>يُرجى المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>تعذر تخزين كلمة مرور الخزنة: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>هل تريد ترقية الخزنة إلى أحدث إصدار؟</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>لم تتم ترقية الخزنة: تتعذر قراءة المجلد %1.</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>لم تتم ترقية الخزنة: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>تقدم الإصلاح</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>تتعذر قراءة المجلد %1</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>لم يتم إصلاح الخزنة: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>جارٍ تخزين كلمة مرور الخزنة</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>جارٍ ترقية الخزنة</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>جارٍ إصلاح الخزنة</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>لم يحرز إصلاح الخزنة «%1» أي تقدم منذ مدة؛ ربما لا يستجيب محرك الأقراص. طُلب منه التوقف وسينتهي حين يستجيب المحرك، وسيتم إعلامك بنتيجته.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>اكتمل إصلاح الخزنة «%1».</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>توقف إصلاح الخزنة «%1» قبل اكتماله؛ تم حفظ ما أنجزه. أصلح الخزنة مرة أخرى لإكماله.</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>جارٍ إضافة نظير المزامنة</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>تسجيل دخول المستخدم</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>أدخل عنوان البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>أدخل كلمة المرور:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>لإعادة تعيين كلمة المرور، انقر فوق الارتباط أدناه</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>كلمة المرور أو البريد الإلكتروني غير صحيح، يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>كلمة المرور أو البريد الإلكتروني فارغ. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>يتعذر الوصول إلى خدمة تسجيل الدخول السحابية، يُرجى التحقق من اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>تم تجاوز الحد الأقصى لعدد المحاولات. يُرجى الانتظار دقيقة واحدة ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>كلمة المرور أو البريد الإلكتروني غير صحيح. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>خدمة تسجيل الدخول السحابية غير مُعدّة في هذا الإصدار من Lockora.</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>رمز استجابة خاطئ.</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>مرحبًا بك في Lockora!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>باستخدام هذا المنتج، يمكنك المساعدة على حماية مستنداتك وصورك الثمينة وغيرها من الملفات بكلمة مرور! كما يمكنك نسخ بياناتك احتياطيًا باستخدام أداة النسخ الاحتياطي المضمّنة.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>اتفاقية ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>يُرجى قراءة اتفاقية الترخيص التالية بعناية</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>لقد قرأت اتفاقية الترخيص وأوافق عليها</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>لقد قرأت اتفاقية الترخيص وأوافق عليها وعلى </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>بيان الخصوصية</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>حماية البيانات</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 طرق لحماية ملفاتك</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>اسحب الملفات وأفلتها على الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>انسخ الملفات والصقها على الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>انقر فوق الزر &apos;إضافة ملف (ملفات)&apos; لاستعراض الملفات وإضافتها</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>استخدم &apos;نسخ البيانات احتياطيًا&apos; لحماية بياناتك من الفقدان</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
</TS>
