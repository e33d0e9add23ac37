<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ – Acerca de</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>declaración de privacidad</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software de terceros</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>No se puede leer la carpeta %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>No hay memoria suficiente para copiar %1.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Se canceló la copia.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>Error del generador de números aleatorios.</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>No se puede guardar la clave de la caja fuerte en la copia de seguridad.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>No se puede escribir la copia de seguridad en el disco.</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>No hay nada de lo que hacer una copia de seguridad, ya que la caja fuerte no contiene datos.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La caja fuerte %1 no existe.</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>Guardando la caja fuerte «%1»</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>No se pudo guardar la caja fuerte, por lo que no se hizo la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Haciendo copia de seguridad...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>Haciendo copia de seguridad de la caja fuerte «%1»</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>Midiendo la caja fuerte «%1»</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>Quitando copias de seguridad antiguas</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La copia de seguridad se completó correctamente.</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>Se canceló la copia de seguridad. No se hizo ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>Se está guardando la caja fuerte; no se hizo la copia de seguridad. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>No se pudo hacer la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>No hay ningún archivo de copia de seguridad en la ubicación de copia de seguridad</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Restaurando una caja fuerte</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>Restaurando una versión anterior</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>No se puede escribir la lista de cajas fuertes.</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Crear contraseña</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Cree su contraseña:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme su contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indicio de contraseña (opcional):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un indicio de contraseña debe recordarle su contraseña, pero ser demasiado impreciso para los demás.&lt;/p&gt;&lt;p&gt;Ejemplo: para la contraseña &lt;b&gt;Blue#Harbour1987&lt;/b&gt;, el indicio &lt;b&gt;primer barco, año en que nos conocimos&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>«%1» no se puede copiar, cortar ni arrastrar: su nombre contiene «|».</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Escriba su contraseña actual:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Escriba la nueva contraseña:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Vuelva a escribir la nueva contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indicio de contraseña (opcional):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un indicio de contraseña debe recordarle su contraseña, pero ser demasiado impreciso para los demás.&lt;/p&gt;&lt;p&gt;Ejemplo: para la contraseña &lt;b&gt;Blue#Harbour1987&lt;/b&gt;, el indicio &lt;b&gt;primer barco, año en que nos conocimos&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>Moviendo elementos...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copiando archivo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Moviendo elemento...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Procesando elementos...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copiando elemento...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>¡%1 «%2» a «%3»!</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>No se puede mover</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Ya hay un elemento con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sí </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Error al mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>Descifrando elementos para otro programa</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>¿Está seguro de que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>No volver a hacer esta pregunta.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Guardando la lista de cajas fuertes</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>La unidad no respondió a tiempo; el trabajo continúa en segundo plano.</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>Cargando la caja fuerte «%1»</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>Guardando la caja fuerte «%1»</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>No se pudo guardar la caja fuerte %1; sus cambios se conservan hasta que se pueda guardar. El error es: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>No se pudo guardar la lista de cajas fuertes en %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>No se pudo cargar esta caja fuerte; puede que esté en otro equipo o que el archivo original de la caja fuerte se haya quitado manualmente. El error es: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>El comando de archivos</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>Esperando a los archivos en curso</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>La unidad no respondió a tiempo, por lo que no se abrió la caja fuerte. Compruebe la unidad e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> – Ya existe una caja fuerte con el nombre especificado. Especifique otro nombre de caja fuerte e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> – Ya existe una caja fuerte con el mismo nombre.
Escriba un nombre nuevo</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>No se puede agregar esta caja fuerte. El error es: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> – Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>Iniciando sesión en la cuenta en la nube</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>Conectando con la cuenta en la nube</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Esa no es la contraseña correcta de esta caja fuerte. ¿Desea volver a intentarlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>Comprobando la clave de la caja fuerte...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Inténtelo de nuevo</translation>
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
        <translation>Enumerando los archivos</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 no es un directorio ni un archivo. Esta aplicación solo cifra directorios o archivos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>Se omitieron estos vínculos:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>Los archivos y carpetas ocultos no se agregan a la caja fuerte. Omitidos: %1, en:
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>Examinando los archivos</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se admiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>No se puede cifrar el archivo seleccionado. Puede deberse a una restricción del sistema de archivos de la unidad flash USB o a que la unidad está llena.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>No se pueden agregar archivos aquí.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> – Seleccionar archivos para cifrar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Los archivos seleccionados se extraen en: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>Enumerando los elementos</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 no puede extraer algunos de los elementos seleccionados.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se admiten en todas las plataformas y no se puede copiar.</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>Preparando las carpetas</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 no puede crear un directorio en la ruta de acceso.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La carpeta ya contiene un archivo «%1». ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Elija una carpeta en la que extraer los archivos:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>La carpeta %1 no se puede copiar en sí misma.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Moviendo archivo...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copiando archivo...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>No se pudieron mover estos archivos:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>No se pudieron copiar estos archivos:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>Abriendo el archivo en su programa</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>El programa para %1 todavía no se ha iniciado. El archivo se abrirá cuando se inicie.</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>Guardando el archivo abierto en su caja fuerte...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>Los cambios en %1 todavía no están en la caja fuerte, por lo que el archivo no se vuelve a abrir: la copia abierta los conserva.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>No se puede usar la carpeta temporal %1, por lo que los archivos de la caja fuerte no se pueden abrir en sus programas.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>No se pudo descifrar el archivo %1 en la carpeta temporal.</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>La aplicación no puede abrirlo porque no encuentra ningún editor para este tipo de archivo.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>El archivo [%1] no es válido y no se puede abrir ni descifrar.</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 ya contiene un archivo «%2». ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Guardando los archivos abiertos en sus cajas fuertes...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 sigue abierto en su programa. Los cambios que se guarden allí a partir de ahora no se almacenarán en la caja fuerte; al bloquear o salir, se le preguntará si desea volver a colocar el archivo en ella.</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 ya no está en su caja fuerte, por lo que los cambios guardados en su programa no se almacenaron. Al bloquear o salir, se le preguntará si desea volver a colocar el archivo en ella.</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>No se pueden agregar todos los archivos.</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>El archivo %1 cambió mientras se agregaba, por lo que no se almacenó. Vuelva a agregarlo cuando ya no cambie.</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>No se puede extraer el archivo.</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>Se detectó una caja fuerte de una versión anterior.
Consulte el sitio web de Lockora para ver las instrucciones de actualización.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>No se puede cambiar el nombre de la carpeta %1 a %2. Asegúrese de que la unidad flash no esté protegida contra escritura.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>No se puede escribir %1. Asegúrese de que la unidad flash no esté protegida contra escritura.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> – Contrato de licencia para el usuario final</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> – Crear contraseña</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 no puede continuar porque ya hay una caja fuerte en la unidad flash. Quítela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Esa no es la contraseña correcta de esta caja fuerte. ¿Desea volver a intentarlo?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Escriba la contraseña para desbloquear la caja fuerte:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Actualizando la clave de la caja fuerte...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>No se encontró ningún archivo de índice para esta caja fuerte. Ejecute una reparación.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Ya existe una caja fuerte en la unidad flash. ¿Desea usar esa caja fuerte?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. Este programa no puede continuar.</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Asegúrese de que la unidad flash esté formateada y no esté protegida contra escritura.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>No se pudo escribir la configuración en %1.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> – Cómo empezar</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>no se encuentra el archivo %1</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>no se puede crear la carpeta de destino %1: no es una carpeta</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>no se puede crear la carpeta de destino %1</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>no se puede abrir el archivo de origen %1</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>el paquete termina dentro de un registro</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>ruta de registro dañada</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>ruta de registro «%1» rechazada</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>datos de registro de %1 dañados</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>registro de vínculo %1 dañado</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>ruta de registro «%1» rechazada: %2 no es una carpeta</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>el registro %1 declara %2 bytes</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>no se puede abrir el archivo de salida %1: ya existe</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>no se puede abrir el archivo de salida %1: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>error de escritura en %1</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>error al descomprimir</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>el registro %1 está dañado: sus datos terminan antes de tiempo</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>el registro %1 está dañado</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>el registro %1 supera al descomprimirse su tamaño declarado</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>el registro %1 ocupa %2 bytes al descomprimirse, no %3</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>Esperando a un elemento que está en uso...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Se agotó el tiempo de espera de la conexión con el servidor remoto</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>El certificado del servidor no es de confianza.</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 ya no está en la caja fuerte.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>El nombre %1 es demasiado largo para un nombre de archivo en esta ubicación.</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>No se pudo descifrar %1: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 no es un archivo ni una carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se admiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La carpeta %1 contiene caracteres que no se admiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>No puede crear una carpeta aquí.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Escriba un nombre para la nueva carpeta:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ya existe una carpeta con el nombre especificado. Especifique otro nombre de carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Escriba un nombre nuevo:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Se va a cambiar la extensión del nombre de archivo. ¿Está seguro de que desea cambiar el nombre?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ya existe un elemento con el nombre especificado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>No se pudo guardar la lista de cajas fuertes en %1.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Ha elegido eliminar la caja fuerte [%1]. También se eliminarán todos los archivos de esta caja fuerte. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>Quitando los archivos de la caja fuerte</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>No se pudieron quitar algunos archivos de la caja fuerte %1 de %2.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>¿Está seguro de que desea eliminar los elementos seleccionados?</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software de terceros</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU (GNU General Public License) publicada por la Free Software Foundation, ya sea la versión 3 de la licencia o (a su elección) cualquier versión posterior.&lt;/p&gt;&lt;p&gt;Lockora se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA; ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN FIN DETERMINADO. Consulte la GNU General Public License más abajo para obtener más información.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. y otros colaboradores. Qt se usa bajo la GNU Lesser General Public License versión 3 (LGPL-3.0), que se reproduce más abajo; su código fuente está disponible en &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; y en los orígenes de paquetes de su sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL se distribuye bajo la Apache License 2.0, que se reproduce más abajo; su código fuente está disponible en &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora se ha creado con el siguiente software.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;La LGPL-3.0 se basa en ella:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>No hay ningún navegador web en este equipo para abrir la página. Su dirección es:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Escriba un nombre para la nueva carpeta:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Error al crear el directorio «%1»</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Escriba un nombre nuevo:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ya existe un elemento con el nombre especificado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>La aplicación no puede cambiar el nombre de un archivo</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>¿Está seguro de que desea eliminar los elementos seleccionados?</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>Deteniendo los comandos en ejecución...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 no se detuvo a tiempo. Las cajas fuertes siguen abiertas; vuelva a bloquearlas cuando haya terminado.</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>La creación del índice de búsqueda no se detuvo a tiempo. Las cajas fuertes siguen abiertas; vuelva a bloquearlas cuando haya terminado.</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Guardando los archivos abiertos en sus cajas fuertes...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>Los archivos abiertos aún se están guardando en sus cajas fuertes. Las cajas fuertes siguen abiertas; vuelva a bloquearlas cuando haya terminado.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>Los cambios en %1 no se pudieron guardar en la caja fuerte. Las cajas fuertes siguen abiertas para que no se pierdan: vuelva a guardar el archivo o conserve una copia en otro lugar.</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>Preguntando por los archivos abiertos</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1 se modificó después de salir de su caja fuerte y no hay ninguna caja fuerte abierta para recibirlo. ¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> Descartar </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> Conservar </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1 se modificó después de salir de su caja fuerte. ¿Desea devolverlo a %2 como archivo nuevo o descartar los cambios?</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> Devolver </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>Volviendo a colocar los archivos abiertos en sus cajas fuertes...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registro habilitado. El archivo de registro se creará aquí:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Abriendo la página web</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 ya se está ejecutando.</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>Esta aplicación se está ejecutando en un Qarro Charger y está en modo de solo lectura.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Ya hay un archivo con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>¡%1 «%2» a «%3»!</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Error al mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Moviendo elemento...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copiando elemento...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>Estos elementos ya no están donde se copiaron o cortaron y se omitieron:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>No se puede mover</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>Estos elementos ya no están donde estaban y no se movieron:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>Esta aplicación se está ejecutando en un dispositivo Pellmor y está en modo de solo lectura.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> – Opciones</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> – Acerca de</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>No se cambió la contraseña: no se puede leer %1 (err=%2).</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>No se cambió la contraseña: no se puede escribir %1 (err=%2). Su contraseña actual sigue abriendo la unidad.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> – Cambiar contraseña</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La contraseña actual especificada no es válida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>Se cambió la contraseña, pero no se puede escribir el archivo de configuración %1: el indicio de contraseña y la fecha del cambio no se guardan.</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>Seleccione la caja fuerte cuya contraseña desea cambiar.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Indicio de contraseña</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Su contraseña de %1 ha llegado a su fecha de caducidad. Se recomienda cambiar la contraseña con frecuencia para garantizar el máximo nivel de seguridad. ¿Desea cambiarla ahora?</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>Esperando a una carpeta en uso</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Error de supervisión de archivos</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>No se puede escribir en la unidad: %1 está en modo de solo lectura.</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>No se cambió la contraseña: no se puede escribir %1 y todavía no se han podido volver a colocar todos los archivos de clave antiguos. Su contraseña actual sigue abriendo la unidad; los archivos antiguos se volverán a colocar la próxima vez que se desbloquee la unidad.</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Cambiando la contraseña...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>El cambio de contraseña está tardando más de lo previsto porque la unidad escribe despacio. La ventana volverá a estar disponible cuando haya terminado.</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>El índice de búsqueda aún se está creando: es posible que la búsqueda todavía no encuentre todos los elementos.</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>Deteniendo la creación del índice de búsqueda...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>Creando el índice de búsqueda...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>La carpeta de configuración %1 está dañada: es un vínculo a otra ubicación. No se escribió nada en ella.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>No se puede escribir en la unidad %1 (puede que esté protegida contra escritura o montada como de solo lectura), por lo que no se puede configurar %2 en ella.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>No se puede escribir en la unidad %1 (puede que esté protegida contra escritura o montada como de solo lectura). %2 se ejecuta en modo de solo lectura: puede abrir y extraer sus archivos, pero no se puede cambiar nada en la unidad.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleccionar idioma]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Escriba su contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mi caja fuerte</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi PC</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Agregar archivos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Obtener soporte en línea...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Guardar archivos en</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover a la carpeta...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versiones anteriores</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Copia de seguridad de datos</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar datos</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Agregar par de sincronización</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Estado de sincronización</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Copia de seguridad de la caja fuerte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Agregar una caja fuerte aquí</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Agregar un archivo o crear una carpeta aquí</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sí </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Eliminar referencia al archivo</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mis archivos protegidos</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % en uso)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Espere a que termine la creación del índice de búsqueda...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 – Confirmar eliminación de archivo</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Unidad flash USB</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nombre del elemento actual no válido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nombre de elemento duplicado.</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>Esta caja fuerte está en modo de solo lectura.</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1, protección de la caja fuerte: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>%1 libres en disco de %2 (%3 % en uso)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>No se pudo cargar esta caja fuerte; puede que esté en otro equipo o que el archivo original de la caja fuerte se haya quitado manualmente.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>No se pudo cargar esta caja fuerte; puede que esté en otro equipo o que el archivo original de la caja fuerte se haya quitado manualmente. El error es: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>La aplicación no puede abrirlo porque no encuentra ningún editor para este tipo de archivo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>No se puede leer la carpeta %1: su archivo de índice está dañado. Sus archivos permanecen en la unidad y se recuperan al reparar la caja fuerte.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenido al asistente para dispositivos nuevos.

Este asistente le guiará en el proceso de configuración de una nueva unidad flash independiente.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleccione una unidad USB de la lista siguiente </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Id. de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Brindle está descargando y copiando datos para que su unidad flash USB sea portátil. Este proceso puede tardar varios minutos.</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Descargando archivos de instalación</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copiando datos en la unidad flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>El dispositivo se configuró correctamente.

Ya puede cerrar este asistente y quitar el dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 – Nueva unidad flash</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>La unidad %1 ya contiene una caja fuerte. No se vuelve a configurar, para que no se pierda nada de lo que contiene.</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>La unidad %1 ya no está presente o ahora contiene una caja fuerte. No se escribió nada en ella.</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>El paquete descargado no contiene %1. No se escribió nada en la unidad.</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>No se puede leer el programa %1. No se escribió nada en la unidad.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. Este programa no puede continuar.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>No se puede escribir %1. Asegúrese de que la unidad flash no esté protegida contra escritura.</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>No se pudo guardar la lista de cajas fuertes de esta unidad.</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>No se pudieron escribir por completo los datos en la unidad flash %1.</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>Configurando una nueva unidad flash</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Error en la instalación del proceso.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Error en la comprobación de la firma de la descarga.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tiempos de espera</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Caducidad de la contraseña</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Caducidad en días:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = tiempo de espera deshabilitado</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tiempo de espera de la aplicación</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tiempo de espera en minutos:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmación de eliminación de archivos</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de cifrado preferido:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES de 128 bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES de 256 bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES de 512 bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES de 1024 bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opciones de montaje</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Ubicación de montaje</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Carpeta Favoritos</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Letra de unidad</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Retención de copias de seguridad</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Habilitar la retención automática de copias de seguridad</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de copias de seguridad que se conservan:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opciones de copia de seguridad</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Ubicación de la copia de seguridad</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Datos de programa</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mis documentos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Habilitar la opción de contraseña independiente por caja fuerte</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Si se habilita esta opción, el usuario puede cambiar la contraseña de una caja fuerte concreta.</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Inicio de sesión automático</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>Restablecer contraseña recordada</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Este botón borra la contraseña recordada que se ofrece en la pantalla de inicio de sesión</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Si se selecciona, la aplicación se iniciará cada vez que inicie sesión</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Debe reiniciar la aplicación para que estos cambios surtan efecto</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>El indicio de contraseña no puede ser igual a la contraseña</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>El indicio de contraseña no puede contener la contraseña</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Use solo caracteres del alfabeto inglés (sin tildes ni eñes)</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>Se produjo un problema durante la ejecución de esta aplicación.
Haga clic en Aceptar para notificar este problema o en Cancelar para salir.

Si este problema se repite con frecuencia y puede indicarnos
cómo reproducirlo, póngase en contacto con </translation>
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
Descargue la última versión beta desde nuestra página de descargas y compruebe
si el problema persiste en ella. El vínculo de descarga de las
versiones beta está al final de la página de descargas.

Datos del problema:
Nombre de archivo: %1 (%2)
Función: %3, condición %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Se produjo un problema</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>Enviando informe...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Enviar informe</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>El informe se envió correctamente.</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Error al enviar el informe.
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>El servicio de informes de problemas no está configurado en esta compilación de Lockora. No se envió el informe.</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>No se puede escribir por completo la carpeta %1 en la unidad.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> – Propiedades de la caja fuerte</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> – Propiedades de la carpeta</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Reparando la caja fuerte</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Cargar caja fuerte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Se puede acceder a la ubicación de la caja fuerte, pero no se pudo cargar la caja fuerte. ¿Desea intentar repararla?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>¡Caja fuerte dañada!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Se detectaron daños en la caja fuerte. ¿Desea intentar repararla ahora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Reparar ahora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Reparar más tarde</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Quitar archivos huérfanos</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar la ubicación del &amp;vínculo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bienvenido al asistente de restauración.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Este asistente le guiará en el proceso de restaurar los datos actuales a partir de una copia de seguridad anterior.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Elija la ubicación que desea restaurar a partir del archivo de copia de seguridad y haga clic en «Siguiente» para continuar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione la copia de seguridad que desea restaurar y haga clic en «Siguiente» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clave de cifrado de la copia de seguridad seleccionada no está disponible. &lt;/p&gt;&lt;p&gt;La copia de seguridad contiene una copia de la clave, pero está protegida con una contraseña.&lt;/p&gt;&lt;p&gt;Escriba la contraseña que se usaba cuando se hizo la copia de seguridad y haga clic en «Siguiente» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Contraseña:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ha escrito una contraseña incorrecta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vuelva atrás e inténtelo de nuevo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al hacer clic en «Restaurar», se reemplazarán todos los datos de la caja fuerte seleccionada por los datos de la copia de seguridad.&lt;/p&gt;&lt;p&gt;Haga clic en «Atrás» si necesita cambiar algo antes de continuar.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restaurando los datos de la copia de seguridad.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;No hay otros archivos de copia de seguridad disponibles.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Los datos se restauraron correctamente.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Ya puede cerrar este asistente y acceder a los datos restaurados.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 – Asistente de restauración</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Seleccione la caja fuerte que desea restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Otra caja fuerte no incluida en la lista</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Hace %n día</numerusform>
            <numerusform>Hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>Comprobando la clave de la copia de seguridad</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>¿La caja fuerte que desea restaurar es una copia de seguridad de su teléfono?</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>Comprobando la contraseña</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>Hay una copia en curso. Espere a que termine; después podrá iniciar la recuperación.</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>La caja fuerte %1 ya no está en esta unidad.</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>Caja fuerte restaurada</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>No hay ninguna unidad en la que restaurar esta caja fuerte.</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>Colocando la caja fuerte restaurada</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>Se detuvo la restauración.</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>No se puede leer el archivo de versión de la caja fuerte restaurada.</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>No se puede abrir la caja fuerte restaurada: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>Escribiendo la lista de cajas fuertes</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>No se puede escribir la lista de cajas fuertes. Puede que la caja fuerte restaurada no aparezca después de reiniciar.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. Este programa no puede continuar.</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>Volviendo a colocar la caja fuerte</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>No se pudo volver a abrir la caja fuerte %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>No se pudo restaurar la caja fuerte. Se ha quedado como estaba.
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Restaurando una caja fuerte</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>Abriendo la caja fuerte restaurada</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>Enumerando las copias de seguridad</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>Esta copia de seguridad da a su caja fuerte el nombre «%1», que no puede ser el nombre de una caja fuerte. No se puede restaurar como caja fuerte nueva.</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>El contenido anterior de la caja fuerte está en %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>No se pudo restaurar la caja fuerte.
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>La restauración de la caja fuerte %1 terminó después de su tiempo de espera y se ha deshecho. La caja fuerte se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>La restauración de la caja fuerte %1 terminó después de su tiempo de espera y no se pudo deshacer. El contenido anterior de la caja fuerte está en %2.</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>La sincronización de la caja fuerte %1 no se detuvo a tiempo.</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>No se pudo cerrar la caja fuerte %1: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>Se está volviendo a colocar la caja fuerte; se le avisará cuando haya terminado.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>Una restauración anterior de la caja fuerte %1 quedó interrumpida. Se ha deshecho: la caja fuerte está como estaba antes de esa restauración. Vuelva a iniciar esta restauración.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>Una restauración anterior de la caja fuerte %1 no terminó y se ha dejado como estaba. El contenido anterior de la caja fuerte está en %2.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Resolviendo una restauración anterior</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>Una restauración anterior aún está terminando. Cierre el asistente y vuelva a iniciar esta restauración en un momento.</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>Esta caja fuerte está sincronizada con carpetas de un equipo. La restauración omite lo que registró la última sincronización, por lo que la próxima sincronización combinará la caja fuerte y esas carpetas: no eliminará nada y los archivos eliminados desde la copia de seguridad volverán a aparecer.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>La restauración de la caja fuerte %1 terminó después de su tiempo de espera, con la caja fuerte todavía abierta, y no se ha deshecho. El contenido anterior de la caja fuerte está en %2.</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>Por ahora, la caja fuerte se queda tal como se restauró. La restauración se resolverá la próxima vez que se desbloqueen las cajas fuertes.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Seleccione un archivo para restaurar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Restaurar </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>No se puede leer la versión anterior.</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>No se puede escribir el archivo de la caja fuerte.</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>No hay memoria suficiente para restaurar el archivo.</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>No se puede guardar el índice de la caja fuerte: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 – Restaurar versión anterior</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisión %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>Esta versión anterior no se puede restaurar: no es un archivo de esta caja fuerte.</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>No se pudo restaurar la versión anterior; el archivo se ha quedado como estaba.
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>No se puede usar la carpeta temporal %1, por lo que los archivos de la caja fuerte no se pueden abrir en sus programas.</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>Contando los cambios que se van a sincronizar</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>Deteniendo los análisis de sincronización</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Obteniendo la lista de archivos que se van a sincronizar...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>Deteniendo la sincronización</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>Descifrando elementos...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>No se pudieron entregar algunos elementos:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>Desbloqueando</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La contraseña no es correcta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>Bloqueando el inicio de sesión</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Ha superado el número máximo (10) de intentos de inicio de sesión. Debe esperar 1 minuto antes de volver a iniciar sesión.</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>Su caja fuerte se ha actualizado a un nuevo formato con seguridad mejorada. Solo se puede abrir con esta versión de %1 o con versiones futuras. Si usa esta caja fuerte en otros dispositivos, estos deben ejecutar la versión más reciente de %1 o de las aplicaciones móviles complementarias.</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>No se pudieron copiar los archivos de clave en %1 antes de actualizarlos. No se cambió nada.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Comprobando la contraseña...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>La unidad no respondió a tiempo, por lo que no se abrieron las cajas fuertes. Compruebe la unidad e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de clave %1.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo de clave %1.</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>Convirtiendo la lista de cajas fuertes...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Error al leer el archivo de sistemas de archivos (err=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>No se puede escribir la lista de cajas fuertes %1.</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Actualizando la clave de la caja fuerte...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>no se puede obtener la clave</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>no se puede leer el archivo de índice</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>no se pueden obtener los metadatos de la clave</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>no se puede establecer la clave</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>No se pudo actualizar la clave de la caja fuerte de %1 (%2). No se cambió nada.</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>No se puede completar un cambio interrumpido de los archivos de clave: no se puede escribir ni leer %1. No se cambió nada más.</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Falta la caja fuerte de la unidad flash. ¿Desea crear una nueva?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. Este programa no puede continuar.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Resolviendo una restauración anterior</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>«%1»: se ha deshecho una restauración que quedó interrumpida. La caja fuerte está como estaba antes de esa restauración.</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>«%1»: una restauración anterior no terminó y se ha dejado como estaba. El contenido anterior de la caja fuerte está en %2.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle – Nueva versión disponible</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle – Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>¿Con qué frecuencia desea buscar actualizaciones?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez a la semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una vez al mes</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Buscando actualizaciones... Espere</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> – Nueva versión disponible</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Gracias por usar %1
Está usando %1 %2. No hay actualizaciones disponibles en este momento.
Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>Error al buscar actualizaciones:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>El servicio de actualización en línea no está configurado en esta compilación de Lockora.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>La carpeta %1 no está vacía. No se descomprimió nada.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>No se pudo descomprimir el paquete %1:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>El archivo de programa se descomprimió en %1</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Buscando actualizaciones... Espere</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> – Nueva versión disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> – Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>No se pudo guardar la configuración de actualizaciones en %1.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Descargando la actualización...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Error al actualizar la aplicación.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Error en la comprobación de la firma de la descarga.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>La aplicación aplicará ahora la actualización y se reiniciará.</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>No se pudo iniciar la actualización:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>No se pudo terminar una actualización interrumpida: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>La actualización a la versión %1 no se instaló: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>Se terminó una actualización interrumpida a la versión %1.</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>Inicie %1 de nuevo para usar la nueva versión.</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1 se actualizó a la versión %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>La actualización a la versión %1 se instaló, pero el programa de la unidad indica la versión %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>La actualización a la versión %1 se interrumpió y no se instaló.</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>%1 no se puede actualizar en esta unidad: no se puede escribir en la unidad (puede que esté protegida contra escritura o montada como de solo lectura).</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>el programa en ejecución no se cerró</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>no se pudo leer el paquete de actualización</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>el paquete de actualización está dañado o incompleto</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>el paquete de actualización reemplazaría archivos que no forman parte del programa</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>un archivo del programa en la unidad no es un archivo normal</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>no se pudo escribir en la unidad</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>la actualización se interrumpió</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>se desconoce el motivo</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>No se pudo leer el resultado de la última actualización. %1 en esta unidad es la versión %2.</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>la unidad está llena</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>La dirección de actualización %1 no es una dirección https de un archivo.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>La carpeta temporal %1 no es privada.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>La descarga se redirigió a %1, lo cual se rechaza.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>No se puede hacer ejecutable %1.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>No se puede iniciar %1.</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>La descarga supera los %1 MiB y se detuvo.</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>El paquete de actualización no indica su versión.</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>El paquete de actualización es la versión %1, no la versión ofrecida %2.</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>El paquete de actualización (versión %1) no es más reciente que este programa (versión %2).</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>El paquete de actualización no tiene archivo de firma: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>No se pudo descomprimir el paquete de actualización: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>El archivo %1 del paquete de actualización no está firmado con la clave en la que confía este programa.</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>Esta compilación de Lockora no tiene ninguna clave para comprobar los paquetes de actualización.</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>El paquete de actualización no tiene archivo de firma.</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>El archivo de firma del paquete de actualización no contiene ninguna firma.</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>El paquete de actualización está incompleto: termina dentro de un registro.</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>El paquete de actualización no está firmado con la clave en la que confía este programa, o se modificó.</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>No se pudo leer el paquete de actualización para comprobar su firma.</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>No se pudo guardar el paquete de actualización.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>No se pudo descomprimir el paquete de actualización.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Iniciar ahora la sincronización de archivos.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Hay %n archivo para sincronizar.</numerusform>
            <numerusform>Hay %n archivos para sincronizar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Seleccione una carpeta de destino:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>No se puede abrir el archivo %1 para lectura
Error: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>No se puede abrir el archivo %1 para escritura
Error: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>No hay ningún error.</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Error general.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>El nombre de archivo contiene caracteres que no se admiten en todas las plataformas y no se puede copiar.</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>El archivo ya existe.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>No se puede cifrar el archivo seleccionado. Puede deberse a una restricción del sistema de archivos de la unidad flash USB o a que la unidad está llena.</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>No se puede copiar el archivo.</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>No se encontró el elemento.</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>El directorio de destino no existe.</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>Puntero no válido.</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>La caja fuerte está protegida contra escritura.</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>Clave incorrecta.</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>Otro subproceso tiene bloqueado el elemento.</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>No se pueden escribir datos en el disco.</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>No se pueden leer datos del disco.</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>Acción cancelada.</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>No se encontró la caja fuerte.</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>Error de cifrado.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>No se encontró el archivo.</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>El archivo cambió mientras se agregaba.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>La unidad de %1 está llena: hay %2 libres.</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>La unidad de %1 está llena.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>La unidad de %1 está llena: se necesitan al menos %2 de espacio libre en ella y hay %3 libres.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>La unidad de %1 está llena: se necesitan al menos %2 de espacio libre en ella.</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>El sistema de archivos de la unidad de destino no puede contener un archivo tan grande (4 GiB o más).</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>El archivo %1 no existe</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>El archivo [%1] no es válido y no se puede abrir ni descifrar. Está dañado, se ha manipulado o pertenece a otra licencia.
Puede eliminar la referencia al archivo, o comprobar si la unidad está conectada e intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>no se puede abrir el archivo %1</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>Las carpetas no se pueden anidar en más de %n nivel.</numerusform>
            <numerusform>Las carpetas no se pueden anidar en más de %n niveles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>Actualizando la información de la carpeta</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tiempo restante estimado:</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>Sincronización detenida: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>Sincronización cancelada.</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>La caja fuerte no está abierta.</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>Error al leer la lista de pares de sincronización.</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>No hay pares de sincronización definidos.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>No hay pares de sincronización de este equipo.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>No se puede leer la carpeta de caja fuerte %1.</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Iniciando la sincronización en %1: %2 con %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Error al leer el archivo de estado de sincronización</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Error de sincronización: el par no existe</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>Se omitió %1: no es un archivo ni una carpeta</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>Se omitió %1: otro elemento solo se diferencia de él en mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Error al crear la carpeta %1</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>Error al crear la carpeta %1 en la caja fuerte</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>Se omitió %1: la ubicación en el equipo no es una carpeta normal</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Copiando %1 de la caja fuerte al disco: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>Error al copiar %1 en el equipo: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Copiando %1 del disco a la caja fuerte: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>Error al copiar %1 en la caja fuerte: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>Error al guardar el índice de la caja fuerte (error %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Error al escribir el archivo de estado de sincronización</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Iniciando el análisis en %1: %2 con %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 cambió durante la sincronización; se deja para la próxima ejecución</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>Error de sincronización: no se puede leer la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>Error de sincronización: %1 es el punto de montaje de otra unidad</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>La carpeta %1 ya está sincronizada con la caja fuerte %2.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>La carpeta %1 contiene %2 o está dentro de ella, y esa carpeta ya está sincronizada con la caja fuerte %3.</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progreso de la sincronización:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> – Sincronización</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Sincronizando caja fuerte %1 de %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>No se sincronizó ningún elemento</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>La sincronización se completó correctamente.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>La reparación se completó correctamente.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> – Confirmación de eliminación de archivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>No eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Recordar mi elección y no volver a preguntar</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>Se omitió %1: ya no está en la caja fuerte</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Se omitió %1: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>Se conservó la carpeta %1 en la caja fuerte: no está vacía</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>Eliminar de la caja fuerte: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>Error al eliminar %1 de la caja fuerte</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>No eliminar de la caja fuerte: %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>Se omitió %1: ya no está en el equipo</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>Se omitió %1: no es un archivo ni una carpeta</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>Se conservó la carpeta %1 en el equipo: no está vacía</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>Eliminar del disco: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>Error al eliminar %1 del equipo</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>No eliminar del disco: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>La sincronización no se completó. El registro de progreso muestra el motivo.</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>La carpeta indicada a continuación se eliminará permanentemente de la caja fuerte. ¿Desea continuar?
Si continúa, no podrá recuperar esta carpeta.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>El archivo indicado a continuación se eliminará permanentemente de la caja fuerte. ¿Desea continuar?
Si continúa, no podrá recuperar este archivo.

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>La carpeta indicada a continuación se eliminará permanentemente del equipo. ¿Desea continuar?
Si continúa, no podrá recuperar esta carpeta.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>El archivo indicado a continuación se eliminará permanentemente del equipo. ¿Desea continuar?
Si continúa, no podrá recuperar este archivo.

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>Sincronización cancelada: no se realizaron las eliminaciones restantes.</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>La reparación se completó.</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>Iniciando la reparación del archivo de índice</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>La caja fuerte no está abierta.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>Se quitó un elemento de la caja fuerte porque faltaba su archivo de datos:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>Se quitó %n elemento de la caja fuerte porque faltaba su archivo de datos:</numerusform>
            <numerusform>Se quitaron %n elementos de la caja fuerte porque faltaban sus archivos de datos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>Se quitó %1: falta su archivo de datos</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Guardando los archivos abiertos en sus cajas fuertes...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>La caja fuerte «%1» sigue abierta: todavía se está guardando en ella un archivo abierto.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 no puede continuar porque se ha quitado la unidad USB que se estaba usando. Haga clic en Aceptar para salir de %1</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Se canceló la copia.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>Una restauración anterior de esta caja fuerte quedó interrumpida. Se deshará la próxima vez que se desbloqueen las cajas fuertes: bloquéelas, desbloquéelas y vuelva a restaurar. El contenido anterior de la caja fuerte está en %1.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>Una restauración anterior de esta caja fuerte no terminó y sus carpetas se han dejado como estaban. El contenido anterior de la caja fuerte está en %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>No se puede preparar la restauración junto a %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>No hay suficiente espacio libre para restaurar esta copia de seguridad: se necesitan %1 y hay %2 libres.</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>No se puede escribir el archivo de clave de la caja fuerte restaurada.</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>El índice de la caja fuerte de esta copia de seguridad no se puede abrir con su clave.</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>No se puede escribir en el disco la caja fuerte restaurada.</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>La copia restaurada de la caja fuerte no está lista.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>No se puede reemplazar la carpeta de caja fuerte %1.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>No se puede volver a colocar la carpeta de caja fuerte %1: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>No se puede reemplazar la carpeta de caja fuerte %1: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>No se puede volver a colocar la carpeta de caja fuerte %1: su registro de restauración ya no existe.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>No se puede volver a colocar la carpeta de caja fuerte %1: desde entonces ha comenzado otra restauración de la misma.</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>La caja fuerte restaurada no está en su sitio.</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>No se puede registrar la restauración de %1.</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Ruta de acceso completa:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio de almacenamiento total:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Establecer contraseña de la caja fuerte</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparar caja fuerte</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de cifrado:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio de almacenamiento total:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Ruta de acceso física completa:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versión de la caja fuerte:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Pares de sincronización:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Carpeta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Carpeta de la caja fuerte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>La carpeta %1 contiene la carpeta de configuración del programa o está dentro de ella, y no se puede sincronizar.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>La carpeta %1 contiene una caja fuerte o está dentro de una, y no se puede sincronizar.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Elija una carpeta con la que sincronizar:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>La carpeta %1 ya está sincronizada con esta caja fuerte.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>No se pudo agregar el par de sincronización: la lista de pares de la caja fuerte no se puede %1.</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>written</source>
        <translation>escribir</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>Este par de sincronización ya no está en la lista de la caja fuerte.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>No se pudo quitar el par de sincronización: la lista de pares de la caja fuerte no se puede %1.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Escriba una nueva contraseña para cifrar la clave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Inténtelo de nuevo y escriba una contraseña</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>No se pudo guardar la contraseña de la caja fuerte: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>¿Desea actualizar la caja fuerte a la versión más reciente?</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>No se actualizó la caja fuerte: no se puede leer la carpeta %1.</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>No se actualizó la caja fuerte: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progreso de la reparación</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>no se puede leer la carpeta %1</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>No se reparó la caja fuerte: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>Guardando la contraseña de la caja fuerte</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>Actualizando la caja fuerte</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Reparando la caja fuerte</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>La reparación de la caja fuerte «%1» lleva un tiempo sin avanzar; puede que la unidad no responda. Se le ha pedido que se detenga y terminará cuando la unidad responda; se le informará de cómo terminó.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>La reparación de la caja fuerte «%1» ha terminado.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>La reparación de la caja fuerte «%1» se detuvo antes de terminar; lo que ya había hecho está guardado. Vuelva a reparar la caja fuerte para completarla.</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>Añadiendo el par de sincronización</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Escriba su dirección de correo electrónico:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Escriba su contraseña:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Para restablecer su contraseña, haga clic en el vínculo siguiente</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>La contraseña o el correo electrónico no son correctos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>La contraseña o el correo electrónico están vacíos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>No se puede acceder al servicio de inicio de sesión en la nube. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Se superó el número máximo de intentos. Espere 1 minuto para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>La contraseña o el correo electrónico no son correctos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>El servicio de inicio de sesión en la nube no está configurado en esta compilación de Lockora.</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Código de respuesta incorrecto.</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>¡Bienvenido a Lockora!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Con este producto podrá proteger con contraseña sus valiosos documentos, fotos y otros archivos. También puede hacer copias de seguridad de sus datos con la utilidad de copia de seguridad incluida.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licencia para el usuario final</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Lea atentamente el siguiente contrato de licencia</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>He leído y acepto el contrato de licencia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>He leído y acepto el contrato de licencia y la </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>declaración de privacidad</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protección de datos</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger sus archivos</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arrastre y coloque archivos en la pantalla principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie y pegue archivos en la pantalla principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Haga clic en el botón «Agregar archivos» para buscar y agregar archivos</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Use «Copia de seguridad de datos» para proteger sus datos frente a pérdidas</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
</TS>
