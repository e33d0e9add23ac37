<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ – Acerca de</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>declaração de privacidade</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software de terceiros</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Não é possível ler a pasta %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Não é possível ler o ficheiro %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Não é possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>Memória insuficiente para copiar %1.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>A cópia foi cancelada.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Não é possível escrever o ficheiro %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>Falha do gerador de números aleatórios.</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>Não é possível guardar a chave do cofre na cópia de segurança.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>Não é possível escrever a cópia de segurança no disco.</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Não há nada para incluir na cópia de segurança, porque o cofre não contém dados.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>O cofre %1 não existe.</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>A guardar o cofre «%1»</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>Não foi possível guardar o cofre, pelo que não foi feita a cópia de segurança: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>A fazer a cópia de segurança...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>A fazer a cópia de segurança do cofre «%1»</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>A medir o cofre «%1»</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>A remover cópias de segurança antigas</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>A cópia de segurança foi concluída com êxito.</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>A cópia de segurança foi cancelada. Não foi feita nenhuma cópia de segurança.</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>O cofre está a ser guardado; a cópia de segurança não foi feita. Tente novamente.</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>Não foi possível fazer a cópia de segurança: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Não existe nenhum ficheiro de cópia de segurança na localização das cópias de segurança</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>A restaurar um cofre</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>A restaurar uma versão anterior</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>Não é possível escrever a lista de cofres.</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Criar palavra-passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crie a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Sugestão de palavra-passe (opcional):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A sugestão de palavra-passe deve lembrar-lhe a palavra-passe, mas ser demasiado vaga para qualquer outra pessoa.&lt;/p&gt;&lt;p&gt;Exemplo: para a palavra-passe &lt;b&gt;Blue#Harbour1987&lt;/b&gt;, a sugestão &lt;b&gt;primeiro barco, ano em que nos conhecemos&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 carateres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize carateres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>Não é possível copiar, cortar nem arrastar «%1»: o nome contém «|».</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduza a palavra-passe atual:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduza a nova palavra-passe:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Introduza novamente a nova palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Sugestão de palavra-passe (opcional):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A sugestão de palavra-passe deve lembrar-lhe a palavra-passe, mas ser demasiado vaga para qualquer outra pessoa.&lt;/p&gt;&lt;p&gt;Exemplo: para a palavra-passe &lt;b&gt;Blue#Harbour1987&lt;/b&gt;, a sugestão &lt;b&gt;primeiro barco, ano em que nos conhecemos&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 carateres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize carateres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>A mover itens...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>A copiar ficheiro...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>A mover item...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>A processar itens...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>A copiar item...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1 «%2» para «%3»!</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Não é possível mover</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um item com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sim </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Não </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Falha ao mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>A desencriptar itens para outro programa</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Tem a certeza de que pretende eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Não voltar a fazer esta pergunta.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>A guardar a lista de cofres</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>A unidade não respondeu a tempo; o trabalho continua em segundo plano.</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>A carregar o cofre «%1»</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>A guardar o cofre «%1»</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>Não foi possível guardar o cofre %1; as alterações são mantidas até ser possível guardá-lo. O erro é: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Não foi possível guardar a lista de cofres em %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Não foi possível carregar este cofre. Pode estar localizado noutro computador ou o ficheiro original do cofre foi removido manualmente. O erro é: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>O comando de ficheiros</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>A aguardar os ficheiros em processamento</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>A unidade não respondeu a tempo, pelo que o cofre não foi aberto. Verifique a unidade e tente novamente.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> – Já existe um cofre com o nome especificado. Especifique um nome de cofre diferente e tente novamente.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> – Já existe um cofre com o mesmo nome.
Introduza um novo nome</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Não é possível adicionar este cofre. O erro é: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> – Início de sessão do utilizador</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>A iniciar sessão na conta na nuvem</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>A contactar a conta na nuvem</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Esta não é a palavra-passe correta deste cofre. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>A verificar a chave do cofre...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Tente novamente</translation>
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
        <translation>A listar os ficheiros</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 não é um diretório nem um ficheiro. Esta aplicação só encripta diretórios ou ficheiros. Tente novamente.</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>Estas ligações foram excluídas:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>Os ficheiros e pastas ocultos não são adicionados ao cofre. Excluídos: %1, em:
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>A analisar os ficheiros</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>O nome de ficheiro %1 contém carateres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Não é possível encriptar o ficheiro selecionado. Isto pode dever-se a uma restrição do sistema de ficheiros da unidade flash USB ou ao facto de a unidade estar cheia.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Não é possível adicionar ficheiros aqui.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> – Selecionar ficheiros a encriptar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Encriptar</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Os ficheiros selecionados são extraídos para: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>A listar os itens</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>O %1 não consegue extrair alguns dos itens selecionados.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>O nome de ficheiro %1 contém carateres que não são permitidos em todas as plataformas e não pode ser copiado.</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>A preparar as pastas</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>O %1 não consegue criar um diretório no seu caminho.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>A pasta já contém um ficheiro «%1». Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>A desencriptar...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Escolha uma pasta para onde extrair o(s) ficheiro(s):</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>Não é possível copiar a pasta %1 para dentro de si própria.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>A mover ficheiro...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>A copiar ficheiro...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>Não foi possível mover estes ficheiros:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>Não foi possível copiar estes ficheiros:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>A abrir o ficheiro no respetivo programa</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>O programa de %1 ainda não foi iniciado. O ficheiro será aberto quando o programa iniciar.</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>A guardar o ficheiro aberto no respetivo cofre...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>As alterações a %1 ainda não estão no cofre, pelo que o ficheiro não é aberto novamente: a cópia que está aberta mantém as alterações.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>Não é possível utilizar a pasta temporária %1, pelo que não é possível abrir os ficheiros do cofre nos respetivos programas.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>Não foi possível desencriptar o ficheiro %1 para a pasta temporária.</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>A aplicação não consegue abrir o ficheiro porque não encontra nenhum editor para este tipo de ficheiro.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>O ficheiro [%1] não é válido e não pode ser aberto nem desencriptado.</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 já contém um ficheiro «%2». Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>A guardar os ficheiros abertos nos respetivos cofres...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 continua aberto no respetivo programa. As alterações guardadas a partir de agora não serão armazenadas no cofre; ao bloquear ou sair, ser-lhe-á perguntado se pretende repor o ficheiro.</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 já não está no respetivo cofre, pelo que as alterações guardadas no respetivo programa não foram armazenadas. Ao bloquear ou sair, ser-lhe-á perguntado se pretende repor o ficheiro.</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>Não é possível adicionar todos os ficheiros.</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>O ficheiro %1 foi alterado enquanto estava a ser adicionado, pelo que não foi armazenado. Adicione-o novamente quando já não estiver a ser alterado.</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>Não é possível extrair o ficheiro.</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>Foi detetado um cofre de uma versão anterior.
Consulte o site do Lockora para obter instruções de atualização.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>Não é possível mudar o nome da pasta %1 para %2. Certifique-se de que a unidade flash não está protegida contra escrita.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>Não é possível escrever %1. Certifique-se de que a unidade flash não está protegida contra escrita.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> – Contrato de Licença do Utilizador Final</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> – Criar palavra-passe</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>O %1 não pode continuar porque já existe um cofre na unidade flash. Remova-o e tente novamente.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Esta não é a palavra-passe correta deste cofre. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduza a palavra-passe para desbloquear o cofre:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>A atualizar a chave do cofre...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Não foi encontrado nenhum ficheiro de índice para este cofre. Execute uma reparação.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Já existe um cofre na unidade flash. Pretende utilizar esse cofre?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Certifique-se de que a unidade flash está formatada e não está protegida contra escrita.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Não foi possível escrever as definições em %1.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> – Como utilizar</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>não é possível encontrar o ficheiro %1</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>não é possível criar a pasta de destino %1: não é uma pasta</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>não é possível criar a pasta de destino %1</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>não é possível abrir o ficheiro de origem %1</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>o pacote termina a meio de um registo</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>caminho de registo danificado</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>caminho de registo «%1» recusado</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>dados de registo de %1 danificados</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>registo de ligação %1 danificado</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>caminho de registo «%1» recusado: %2 não é uma pasta</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>o registo %1 declara %2 bytes</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>não é possível abrir o ficheiro de saída %1: já existe</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>não é possível abrir o ficheiro de saída %1: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>falha de escrita em %1</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>falha na descompactação</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>o registo %1 está danificado: os dados terminam antes do previsto</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>o registo %1 está danificado</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>o registo %1 excede o tamanho declarado ao ser descompactado</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>o registo %1 ocupa %2 bytes descompactado, e não %3</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>A aguardar um item que está a ser utilizado...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Aguarde</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>A ligação ao servidor remoto excedeu o tempo limite</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>O certificado do servidor não é fidedigno.</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 já não está no cofre.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>O nome %1 é demasiado longo para um nome de ficheiro nesta localização.</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>Não foi possível desencriptar %1: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 não é um ficheiro nem uma pasta.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>O nome de ficheiro %1 contém carateres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>A pasta %1 contém carateres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Não pode criar uma pasta aqui.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Introduza um nome para a nova pasta:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Já existe uma pasta com o nome especificado. Especifique um nome de pasta diferente e tente novamente.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Introduza um novo nome:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>A extensão do nome de ficheiro vai ser alterada. Tem a certeza de que pretende mudar o nome?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Já existe um item com o nome especificado. Tente novamente.</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Não foi possível guardar a lista de cofres em %1.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Optou por eliminar o cofre [%1]. Todos os ficheiros deste cofre também serão eliminados. Pretende continuar?</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>A remover os ficheiros do cofre</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Não foi possível remover alguns ficheiros do cofre %1 de %2.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Tem a certeza de que pretende eliminar o(s) item(ns) selecionado(s)?</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software de terceiros</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O Lockora é software livre: pode redistribuí-lo e/ou modificá-lo nos termos da GNU General Public License, tal como publicada pela Free Software Foundation, quer a versão 3 da licença, quer (à sua escolha) qualquer versão posterior.&lt;/p&gt;&lt;p&gt;O Lockora é distribuído na esperança de que seja útil, mas SEM QUALQUER GARANTIA; nem mesmo a garantia implícita de COMERCIALIZAÇÃO ou ADEQUAÇÃO A UM FIM ESPECÍFICO. Consulte a GNU General Public License abaixo para obter mais detalhes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. e outros colaboradores. O Qt é utilizado ao abrigo da GNU Lesser General Public License versão 3 (LGPL-3.0), reproduzida abaixo; o respetivo código-fonte está disponível em &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; e nas origens de pacotes do seu sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. O OpenSSL está licenciado ao abrigo da Apache License 2.0, reproduzida abaixo; o respetivo código-fonte está disponível em &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O Lockora foi criado com o seguinte software.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;A LGPL-3.0 baseia-se nela:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>Não existe nenhum browser neste computador para abrir a página. O endereço é:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Introduza um nome para a nova pasta:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Falha ao criar o diretório «%1»</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Introduza um novo nome:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Já existe um item com o nome especificado. Tente novamente.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>A aplicação não consegue mudar o nome de um ficheiro</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Tem a certeza de que pretende eliminar o(s) item(ns) selecionado(s)?</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>A parar os comandos em execução...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 não parou a tempo. Os cofres permanecem abertos; bloqueie-os novamente quando a operação terminar.</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>A criação do índice de pesquisa não parou a tempo. Os cofres permanecem abertos; bloqueie-os novamente quando a operação terminar.</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>A guardar os ficheiros abertos nos respetivos cofres...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>Os ficheiros abertos ainda estão a ser guardados nos respetivos cofres. Os cofres permanecem abertos; bloqueie-os novamente quando a operação terminar.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>Não foi possível guardar no cofre as alterações a %1. Os cofres permanecem abertos para que as alterações não se percam: guarde o ficheiro novamente ou mantenha uma cópia noutro local.</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>A perguntar sobre os ficheiros abertos</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1 foi alterado depois de sair do respetivo cofre e não existe nenhum cofre aberto para o receber. Pretende rejeitar as alterações?</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> Rejeitar </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> Manter </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1 foi alterado depois de sair do respetivo cofre. Pretende repô-lo em %2 como um novo ficheiro ou rejeitar as alterações?</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> Repor </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>A repor os ficheiros abertos nos respetivos cofres...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registo ativado. O ficheiro de registo será criado aqui:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>A abrir a página web</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>O %1 já está em execução.</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>Esta aplicação está a ser executada num Qarro Charger e está no modo só de leitura.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um ficheiro com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1 «%2» para «%3»!</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Falha ao mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>A mover item...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>A copiar item...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>Estes itens já não estão no local de onde foram copiados ou cortados e foram ignorados:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Não é possível mover</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>Estes itens já não estão no local onde estavam e não foram movidos:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>Esta aplicação está a ser executada num dispositivo Pellmor e está no modo só de leitura.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> – Opções</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> – Acerca de</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>A palavra-passe não foi alterada: não é possível ler %1 (erro=%2).</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>A palavra-passe não foi alterada: não é possível escrever %1 (erro=%2). A palavra-passe atual continua a abrir a unidade.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> – Alterar palavra-passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>A palavra-passe atual introduzida não é válida. Tente novamente.</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>A palavra-passe foi alterada, mas não é possível escrever o ficheiro de definições %1: a sugestão de palavra-passe e a data da alteração não são guardadas.</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>Selecione o cofre cuja palavra-passe pretende alterar.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Sugestão de palavra-passe</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>A sua palavra-passe do %1 atingiu a data de expiração. Para garantir o nível máximo de segurança, recomenda-se que altere a palavra-passe com frequência. Pretende alterá-la agora?</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>A aguardar uma pasta que está a ser utilizada</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Erro da monitorização de ficheiros</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>Não é possível escrever na unidade: %1 está no modo só de leitura.</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>A palavra-passe não foi alterada: não é possível escrever %1 e ainda não foi possível repor todos os ficheiros de chave antigos. A palavra-passe atual continua a abrir a unidade; os ficheiros antigos serão repostos da próxima vez que a unidade for desbloqueada.</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>A alterar a palavra-passe...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>A alteração da palavra-passe está a demorar mais do que o esperado, porque a unidade escreve lentamente. A janela voltará a estar disponível quando a operação terminar.</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>O índice de pesquisa ainda está a ser criado: a pesquisa pode ainda não encontrar todos os itens.</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>A parar a criação do índice de pesquisa...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>A criar o índice de pesquisa...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>A pasta de definições %1 está danificada: é uma ligação para outro local. Não foi escrito nada nela.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>Não é possível escrever na unidade %1 (pode estar protegida contra escrita ou montada só de leitura), pelo que não é possível configurar o %2 nela.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>Não é possível escrever na unidade %1 (pode estar protegida contra escrita ou montada só de leitura). O %2 é executado no modo só de leitura: pode abrir e extrair os ficheiros, mas não é possível alterar nada na unidade.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Selecionar idioma]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>O Meu Cofre</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>O Meu Computador</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Adicionar ficheiro(s)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Obter suporte online...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Guardar ficheiro(s) em</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Terminar sessão</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover para a pasta...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versões anteriores</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Cópia de segurança dos dados</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar dados</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Adicionar par de sincronização</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Estado da sincronização</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Cópia de segurança do cofre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de criação</translation>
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
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Adicionar um cofre aqui</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Adicionar um ficheiro ou criar uma pasta aqui</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sim </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Não </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Eliminar referência ao ficheiro</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Os Meus Ficheiros Protegidos</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% utilizado)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Aguarde até a criação do índice de pesquisa terminar...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 – Confirmar eliminação do ficheiro</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Unidade flash USB</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nome do item atual inválido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome de item duplicado.</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>Este cofre está no modo só de leitura.</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1, proteção do cofre: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>%1 livres no disco de %2 (%3% utilizado)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Não foi possível carregar este cofre. Pode estar localizado noutro computador ou o ficheiro original do cofre foi removido manualmente.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Não foi possível carregar este cofre. Pode estar localizado noutro computador ou o ficheiro original do cofre foi removido manualmente. O erro é: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>A aplicação não consegue abrir o ficheiro porque não encontra nenhum editor para este tipo de ficheiro.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>Não é possível ler a pasta %1: o respetivo ficheiro de índice está danificado. Os ficheiros permanecem na unidade e são recuperados ao reparar o cofre.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bem-vindo ao assistente de novo dispositivo.

Este assistente irá orientá-lo no processo de configuração de uma nova unidade flash autónoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecione uma unidade USB na lista abaixo </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>O Brindle está a transferir e a copiar dados para tornar a unidade flash USB portátil. Este processo pode demorar vários minutos.</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>A transferir ficheiros de configuração</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>A copiar dados para a unidade flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurado com êxito!

Pode agora fechar este assistente e remover o dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 – Nova unidade flash</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>A unidade %1 já contém um cofre. Não é configurada novamente, para que nada do que contém se perca.</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>A unidade %1 já não está presente ou agora contém um cofre. Não foi escrito nada nela.</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>O pacote transferido não contém %1. Não foi escrito nada na unidade.</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>Não é possível ler o programa %1. Não foi escrito nada na unidade.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>Não é possível escrever %1. Certifique-se de que a unidade flash não está protegida contra escrita.</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>Não foi possível guardar a lista de cofres desta unidade.</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>Não foi possível concluir a escrita dos dados na unidade flash %1.</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>A configurar uma nova unidade flash</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>Falha: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Falha na instalação do processo.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Falha na verificação da assinatura da transferência.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tempos limite</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiração da palavra-passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiração em dias:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Tempo limite desativado</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tempo limite da aplicação</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tempo limite em minutos:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmação de eliminação de ficheiros</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Restaurar predefinições</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Encriptação</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de encriptação preferido:</translation>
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
        <translation>Localizações</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opções de montagem</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Localização de montagem</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Pasta Favoritos</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Letra de unidade</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Retenção de cópias de segurança</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Ativar a retenção automática de cópias de segurança</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de cópias de segurança a manter:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opções de cópia de segurança</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Localização das cópias de segurança</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dados de aplicações</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Os Meus Documentos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançadas</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Ativar a opção de palavra-passe separada por cofre</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Ativar esta opção permite ao utilizador alterar a palavra-passe de um cofre individual.</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Início de sessão automático</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>Repor palavra-passe memorizada</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Este botão apaga a palavra-passe memorizada que é sugerida no ecrã de início de sessão</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Iniciar ao iniciar sessão</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Quando esta opção está selecionada, a aplicação é iniciada sempre que inicia sessão</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Tem de reiniciar a aplicação para que estas alterações entrem em vigor</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>A sugestão de palavra-passe não pode ser igual à palavra-passe</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>A sugestão de palavra-passe não pode conter a palavra-passe</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Utilize apenas carateres do alfabeto inglês (sem acentos)</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>Ocorreu um problema durante a execução desta aplicação.
Clique em OK para comunicar este problema ou em Cancelar para sair.

Se este problema ocorrer com frequência e nos puder indicar
como reproduzi-lo, contacte </translation>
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
Transfira a versão beta mais recente da nossa página de transferências e verifique
se o problema persiste nessa versão. A ligação de transferência das
versões beta encontra-se no fundo da página de transferências.

Dados do problema:
Nome do ficheiro: %1 (%2)
Função: %3, condição %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Ocorreu um problema</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>A enviar o relatório...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Enviar relatório</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Relatório enviado com êxito!</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Erro ao enviar o relatório!
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>O serviço de relatórios de problemas não está configurado nesta compilação do Lockora. O relatório não foi enviado.</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>Não é possível concluir a escrita da pasta %1 na unidade.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Não é possível ler o ficheiro %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Não é possível escrever o ficheiro %1: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> – Propriedades do cofre</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> – Propriedades da pasta</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>A reparar o cofre</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carregar cofre</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>A localização do cofre está acessível, mas não foi possível carregar o cofre. Pretende tentar reparar o cofre?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Cofre danificado!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Foram detetados danos no cofre. Pretende tentar reparar o cofre agora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Reparar agora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Reparar mais tarde</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Remover ficheiros órfãos</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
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
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>A iniciar...</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim para &amp;todos</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ão para todos</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar predefinições</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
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
        <translation>Copiar &amp;localização da ligação</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bem-vindo ao assistente de restauro.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Este assistente irá orientá-lo no processo de restaurar os dados atuais a partir de uma cópia de segurança anterior.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Escolha a localização a restaurar a partir do ficheiro de cópia de segurança e clique em «Seguinte» para continuar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecione a cópia de segurança a restaurar e clique em «Seguinte» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antiguidade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A chave de encriptação da cópia de segurança selecionada não está disponível. &lt;/p&gt;&lt;p&gt;A cópia de segurança contém uma cópia da chave, mas esta está protegida por uma palavra-passe.&lt;/p&gt;&lt;p&gt;Introduza a palavra-passe que estava em uso quando a cópia de segurança foi feita e clique em «Seguinte» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Palavra-passe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduziu uma palavra-passe incorreta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Volte atrás e tente novamente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao clicar em «Restaurar», todos os dados do cofre selecionado serão substituídos pelos dados da cópia de segurança.&lt;/p&gt;&lt;p&gt;Clique em «Anterior» se for necessário alterar algo antes de continuar.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A restaurar os dados da cópia de segurança.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Não existem outros ficheiros de cópia de segurança disponíveis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dados restaurados com êxito!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Pode agora fechar este assistente e aceder aos dados restaurados.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 – Assistente de restauro</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecione o cofre a restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Outro cofre não listado</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Há %n dia</numerusform>
            <numerusform>Há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>A verificar a chave da cópia de segurança</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>O cofre que pretende restaurar é uma cópia de segurança do seu telemóvel?</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>A verificar a palavra-passe</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>Está a decorrer uma cópia. Aguarde até terminar; depois poderá iniciar o processo de recuperação.</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>O cofre %1 já não está nesta unidade.</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>Cofre restaurado</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>Não existe nenhuma unidade para onde restaurar este cofre.</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>A colocar o cofre restaurado no lugar</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>O restauro foi interrompido.</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>Não é possível ler o ficheiro de versão do cofre restaurado.</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>Não é possível abrir o cofre restaurado: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>A escrever a lista de cofres</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>Não é possível escrever a lista de cofres. O cofre restaurado pode não aparecer após um reinício.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>A repor o cofre</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>Não foi possível abrir novamente o cofre %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>Não foi possível restaurar o cofre. Ficou como estava.
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>A restaurar um cofre</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>A abrir o cofre restaurado</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>A listar as cópias de segurança</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>Esta cópia de segurança atribui ao cofre o nome «%1», que não pode ser o nome de um cofre. Não pode ser restaurada como um novo cofre.</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>O conteúdo anterior do cofre encontra-se em %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>Não foi possível restaurar o cofre.
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>O restauro do cofre %1 terminou depois do tempo de espera e foi anulado. O cofre ficou como estava.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>O restauro do cofre %1 terminou depois do tempo de espera e não foi possível anulá-lo. O conteúdo anterior do cofre encontra-se em %2.</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>A sincronização do cofre %1 não parou a tempo.</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>Não foi possível fechar o cofre %1: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>O cofre está a ser reposto; será avisado quando terminar.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>Um restauro anterior do cofre %1 foi interrompido. Foi anulado: o cofre está como estava antes desse restauro. Inicie novamente este restauro.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>Um restauro anterior do cofre %1 não terminou e foi deixado como estava. O conteúdo anterior do cofre encontra-se em %2.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>A resolver um restauro anterior</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>Um restauro anterior ainda está a terminar. Feche o assistente e inicie este restauro novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>Este cofre está sincronizado com pastas de um computador. O restauro deixa de fora o que a última sincronização registou, pelo que a próxima sincronização irá combinar o cofre e essas pastas: não elimina nada e os ficheiros eliminados desde a cópia de segurança voltam a aparecer.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>O restauro do cofre %1 terminou depois do tempo de espera, com o cofre ainda aberto, e não foi anulado. O conteúdo anterior do cofre encontra-se em %2.</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>Por agora, o cofre fica tal como foi restaurado. O restauro será resolvido da próxima vez que os cofres forem desbloqueados.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selecione abaixo um ficheiro a restaurar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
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
        <translation>Não é possível ler a versão anterior.</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>Não é possível escrever o ficheiro do cofre.</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>Memória insuficiente para restaurar o ficheiro.</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>Não é possível guardar o índice do cofre: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 – Restaurar versão anterior</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisão %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>Não é possível restaurar esta versão anterior: não é um ficheiro deste cofre.</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>Não foi possível restaurar a versão anterior; o ficheiro ficou como estava.
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>Não é possível utilizar a pasta temporária %1, pelo que não é possível abrir os ficheiros do cofre nos respetivos programas.</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>A contar as alterações a sincronizar</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>A parar as análises de sincronização</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>A obter a lista de ficheiros a sincronizar...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>A sincronizar</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>A parar a sincronização</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>A desencriptar itens...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>Não foi possível entregar alguns itens:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>A desbloquear</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>A palavra-passe não está correta. Tente novamente.</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>A bloquear o início de sessão</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Excedeu o número máximo (10) de tentativas de início de sessão. Tem de aguardar 1 minuto antes de tentar iniciar sessão novamente.</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>O cofre foi atualizado para um novo formato com segurança melhorada. Só pode ser aberto com esta versão ou com versões futuras do %1. Se utilizar este cofre noutros dispositivos, estes têm de executar a versão mais recente do %1 ou das aplicações móveis associadas.</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>Não foi possível copiar os ficheiros de chave para %1 antes da respetiva atualização. Não foi alterado nada.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>A verificar a palavra-passe...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>A unidade não respondeu a tempo, pelo que os cofres não foram abertos. Verifique a unidade e tente novamente.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>Não é possível ler o ficheiro de chave %1.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>Não é possível escrever o ficheiro de chave %1.</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>A converter a lista de cofres...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Falha ao ler o ficheiro dos sistemas de ficheiros (erro=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>Não é possível escrever a lista de cofres %1.</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>A atualizar a chave do cofre...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>não é possível obter a chave</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>não é possível ler o ficheiro de índice</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>não é possível obter os metadados da chave</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>não é possível definir a chave</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>Não foi possível atualizar a chave do cofre em %1 (%2). Não foi alterado nada.</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>Não é possível concluir uma alteração interrompida dos ficheiros de chave: não é possível escrever nem ler %1. Não foi alterado mais nada.</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>O cofre da unidade flash não foi encontrado. Pretende criar um novo?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>A resolver um restauro anterior</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>«%1»: um restauro interrompido foi anulado. O cofre está como estava antes desse restauro.</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>«%1»: um restauro anterior não terminou e foi deixado como estava. O conteúdo anterior do cofre encontra-se em %2.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle – Nova versão disponível</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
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
        <translation>Brindle – Configuração de atualizações</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Procurar atualizações agora</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Com que frequência pretende procurar atualizações?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Uma vez por semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>De duas em duas semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Uma vez por mês</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>A procurar atualizações... aguarde</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> – Nova versão disponível</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Obrigado por utilizar o %1
Está a utilizar o %1 %2. De momento, não existem atualizações disponíveis.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>Falha ao procurar atualizações:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>O serviço de atualização online não está configurado nesta compilação do Lockora.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>A pasta %1 não está vazia. Não foi descompactado nada.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>Não foi possível descompactar o pacote %1:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>O ficheiro do programa foi descompactado para %1</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>A procurar atualizações... aguarde</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>A procurar atualizações</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> – Nova versão disponível</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> – Configuração de atualizações</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>Não foi possível guardar a definição de atualização em %1.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>A transferir a atualização...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>A transferir a atualização</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha na transferência</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falha: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Falha ao atualizar a aplicação.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Falha na verificação da assinatura da transferência.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>A aplicação vai agora aplicar a atualização e reiniciar.</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>Não foi possível iniciar a atualização:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>Não foi possível concluir uma atualização interrompida: %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>A atualização para a versão %1 não foi instalada: %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>Foi concluída uma atualização interrompida para a versão %1.</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>Inicie o %1 novamente para utilizar a nova versão.</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>O %1 foi atualizado para a versão %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>A atualização para a versão %1 foi instalada, mas o programa na unidade indica a versão %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>A atualização para a versão %1 foi interrompida e não foi instalada.</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>Não é possível atualizar o %1 nesta unidade: não é possível escrever na unidade (pode estar protegida contra escrita ou montada só de leitura).</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>o programa em execução não terminou</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>não foi possível ler o pacote de atualização</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>o pacote de atualização está danificado ou incompleto</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>o pacote de atualização substituiria ficheiros que não fazem parte do programa</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>um ficheiro do programa na unidade não é um ficheiro normal</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>não foi possível escrever na unidade</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>a atualização foi interrompida</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>o motivo é desconhecido</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>Não foi possível ler o resultado da última atualização. O %1 nesta unidade é a versão %2.</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>a unidade está cheia</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>O endereço de atualização %1 não é um endereço https de um ficheiro.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>A pasta temporária %1 não é privada.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Não é possível guardar o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>A transferência foi redirecionada para %1, o que é recusado.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>Não é possível tornar %1 executável.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>Não é possível iniciar %1.</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>A transferência excede %1 MiB e foi interrompida.</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>O pacote de atualização não indica a respetiva versão.</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>O pacote de atualização é a versão %1 e não a versão oferecida %2.</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>O pacote de atualização (versão %1) não é mais recente do que este programa (versão %2).</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>O pacote de atualização não tem ficheiro de assinatura: %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>Não foi possível descompactar o pacote de atualização: %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>O ficheiro %1 do pacote de atualização não está assinado com a chave em que este programa confia.</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>Esta compilação do Lockora não tem nenhuma chave para verificar pacotes de atualização.</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>O pacote de atualização não tem ficheiro de assinatura.</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>O ficheiro de assinatura do pacote de atualização não contém nenhuma assinatura.</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>O pacote de atualização está incompleto: termina a meio de um registo.</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>O pacote de atualização não está assinado com a chave em que este programa confia, ou foi alterado.</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>Não foi possível ler o pacote de atualização para verificar a respetiva assinatura.</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>Não foi possível guardar o pacote de atualização.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Não foi possível descompactar o pacote de atualização.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Iniciar agora a sincronização de ficheiros.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Existe %n ficheiro a sincronizar.</numerusform>
            <numerusform>Existem %n ficheiros a sincronizar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecione uma pasta de destino:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro %1 para leitura
Erro: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro %1 para escrita
Erro: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>Nenhum erro.</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Erro geral.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>O nome de ficheiro contém carateres que não são permitidos em todas as plataformas e não pode ser copiado.</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>O ficheiro já existe.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Não é possível encriptar o ficheiro selecionado. Isto pode dever-se a uma restrição do sistema de ficheiros da unidade flash USB ou ao facto de a unidade estar cheia.</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>Não é possível copiar o ficheiro.</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>O item não foi encontrado.</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>O diretório de destino não existe.</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>Ponteiro inválido.</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>O cofre está protegido contra escrita.</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>Chave incorreta.</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>O item está bloqueado por outro thread.</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>Não é possível escrever dados no disco.</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>Não é possível ler dados do disco.</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>Ação cancelada.</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>Cofre não encontrado.</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>Erro de encriptação.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acesso negado.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Ficheiro não encontrado.</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>O ficheiro foi alterado enquanto estava a ser adicionado.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>A unidade de %1 está cheia: estão livres %2.</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>A unidade de %1 está cheia.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>A unidade de %1 está cheia: são necessários, pelo menos, %2 de espaço livre nessa unidade e estão livres %3.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>A unidade de %1 está cheia: são necessários, pelo menos, %2 de espaço livre nessa unidade.</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>O sistema de ficheiros da unidade de destino não pode conter um ficheiro tão grande (4 GiB ou mais).</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>O ficheiro %1 não existe</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>O ficheiro [%1] não é válido e não pode ser aberto nem desencriptado. Está danificado, foi adulterado ou pertence a outra licença.
Pode eliminar a referência ao ficheiro ou verificar se a unidade está ligada e tentar novamente.</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>não é possível abrir o ficheiro %1</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>Não é possível aninhar pastas em mais de %n nível.</numerusform>
            <numerusform>Não é possível aninhar pastas em mais de %n níveis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>A atualizar as informações da pasta</translation>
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
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tempo estimado para concluir:</translation>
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
        <translation>Sincronização parada: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>A iniciar...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>Sincronização cancelada.</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>O cofre não está aberto.</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>Falha ao ler a lista de pares de sincronização.</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Não estão definidos pares de sincronização.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>Não existem pares de sincronização deste computador.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>Não é possível ler a pasta do cofre %1.</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>A iniciar a sincronização em %1: %2 com %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Falha ao ler o ficheiro de estado da sincronização</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Falha na sincronização: o par não existe</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 ignorado: não é um ficheiro nem uma pasta</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>%1 ignorado: outro item difere dele apenas em maiúsculas/minúsculas</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Falha ao criar a pasta %1</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>Falha ao criar a pasta %1 no cofre</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>%1 ignorado: o local no computador não é uma pasta normal</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>A copiar %1 do cofre para o disco: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>Falha ao copiar %1 para o computador: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>A copiar %1 do disco para o cofre: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>Falha ao copiar %1 para o cofre: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>Falha ao guardar o índice do cofre (erro %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Falha ao escrever o ficheiro de estado da sincronização</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>A iniciar a análise em %1: %2 com %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 foi alterado durante a sincronização; fica para a próxima execução</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>Falha na sincronização: não é possível ler a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>Falha na sincronização: %1 é o ponto de montagem de outra unidade</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>A pasta %1 já está sincronizada com o cofre %2.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>A pasta %1 contém %2 ou está dentro dela, e essa pasta já está sincronizada com o cofre %3.</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progresso da sincronização:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> – Sincronização</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>A sincronizar o cofre %1 de %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Nenhum item foi sincronizado</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronização concluída com êxito.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparação concluída com êxito.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> – Verificação de eliminação de ficheiro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Não eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Memorizar a minha escolha e não voltar a perguntar</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>%1 ignorado: já não está no cofre</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 ignorado: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>Pasta %1 mantida no cofre: não está vazia</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>Eliminar do cofre: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>Falha ao eliminar %1 do cofre</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>Não eliminar do cofre: %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>%1 ignorado: já não está no computador</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 ignorado: não é um ficheiro nem uma pasta</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>Pasta %1 mantida no computador: não está vazia</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>Eliminar do disco: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>Falha ao eliminar %1 do computador</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>Não eliminar do disco: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>A sincronização não foi concluída. O registo de progresso mostra o motivo.</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>A pasta indicada abaixo será eliminada permanentemente do cofre. Pretende continuar?
Se continuar, não poderá recuperar esta pasta.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>O ficheiro indicado abaixo será eliminado permanentemente do cofre. Pretende continuar?
Se continuar, não poderá recuperar este ficheiro.

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>A pasta indicada abaixo será eliminada permanentemente do computador. Pretende continuar?
Se continuar, não poderá recuperar esta pasta.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>O ficheiro indicado abaixo será eliminado permanentemente do computador. Pretende continuar?
Se continuar, não poderá recuperar este ficheiro.

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>Sincronização cancelada: as eliminações restantes não foram efetuadas.</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>Reparação concluída.</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>A iniciar a reparação do ficheiro de índice</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>O cofre não está aberto.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>Foi removido um item do cofre porque faltava o respetivo ficheiro de dados:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>Foi removido %n item do cofre porque faltava o respetivo ficheiro de dados:</numerusform>
            <numerusform>Foram removidos %n itens do cofre porque faltavam os respetivos ficheiros de dados:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>%1 removido: falta o respetivo ficheiro de dados</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>A guardar os ficheiros abertos nos respetivos cofres...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>O cofre «%1» permanece aberto: um ficheiro aberto ainda está a ser guardado nele.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>O %1 não pode continuar porque a unidade USB utilizada foi removida. Clique em OK para sair do %1</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Não é possível ler o ficheiro %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>A cópia foi cancelada.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>Um restauro anterior deste cofre foi interrompido. Será anulado da próxima vez que os cofres forem desbloqueados: bloqueie-os, desbloqueie-os e restaure novamente. O conteúdo anterior do cofre encontra-se em %1.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>Um restauro anterior deste cofre não terminou e as respetivas pastas foram deixadas como estavam. O conteúdo anterior do cofre encontra-se em %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>Não é possível preparar o restauro junto de %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Não é possível escrever na pasta %1.</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>Não existe espaço livre suficiente para restaurar esta cópia de segurança: são necessários %1 e estão livres %2.</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>Não é possível escrever o ficheiro de chave do cofre restaurado.</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>Não é possível abrir o índice do cofre desta cópia de segurança com a respetiva chave.</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>Não é possível escrever o cofre restaurado no disco.</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>A cópia restaurada do cofre não está pronta.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>Não é possível substituir a pasta do cofre %1.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>Não é possível repor a pasta do cofre %1: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>Não é possível substituir a pasta do cofre %1: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>Não é possível repor a pasta do cofre %1: o respetivo registo de restauro já não existe.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>Não é possível repor a pasta do cofre %1: entretanto começou outro restauro da mesma.</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>O cofre restaurado não está no lugar.</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>Não é possível registar o restauro de %1.</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Caminho completo:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço de armazenamento total:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Definir palavra-passe do cofre</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparar cofre</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de encriptação:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço de armazenamento total:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Caminho físico completo:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versão do cofre:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Pares de sincronização:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Pasta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Pasta do cofre</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>A pasta %1 contém a pasta de definições do programa ou está dentro dela e não pode ser sincronizada.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>A pasta %1 contém um cofre ou está dentro de um cofre e não pode ser sincronizada.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Escolha uma pasta com a qual sincronizar:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>A pasta %1 já está sincronizada com este cofre.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Não foi possível adicionar o par de sincronização: não é possível %1 a lista de pares do cofre.</translation>
    </message>
    <message>
        <source>read</source>
        <translation>ler</translation>
    </message>
    <message>
        <source>written</source>
        <translation>escrever</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>Este par de sincronização já não está na lista do cofre.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Não foi possível remover o par de sincronização: não é possível %1 a lista de pares do cofre.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduza uma nova palavra-passe para encriptar a chave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>Não foi possível guardar a palavra-passe do cofre: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Pretende atualizar o cofre para a versão mais recente?</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>O cofre não foi atualizado: não é possível ler a pasta %1.</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>O cofre não foi atualizado: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progresso da reparação</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>não é possível ler a pasta %1</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>O cofre não foi reparado: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>A guardar a palavra-passe do cofre</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>A atualizar o cofre</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>A reparar o cofre</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>A reparação do cofre «%1» não avança há algum tempo; a unidade pode não estar a responder. Foi-lhe pedido que parasse e termina assim que a unidade responder; será informado de como terminou.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>A reparação do cofre «%1» terminou.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>A reparação do cofre «%1» parou antes do fim; o que já tinha feito está guardado. Repare o cofre novamente para a concluir.</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>A adicionar o par de sincronização</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Início de sessão do utilizador</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Introduza o seu endereço de e-mail:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Introduza a sua palavra-passe:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Para repor a palavra-passe, clique na ligação abaixo</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Repor palavra-passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>A palavra-passe ou o e-mail não estão corretos. Tente novamente.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>A palavra-passe ou o e-mail estão vazios. Tente novamente.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>O serviço de início de sessão na nuvem não está acessível. Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Número máximo de tentativas excedido. Aguarde 1 minuto e tente novamente.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>A palavra-passe ou o e-mail não estão corretos. Tente novamente.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>O serviço de início de sessão na nuvem não está configurado nesta compilação do Lockora.</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Código de resposta incorreto.</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>Bem-vindo ao Lockora!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Com este produto, pode proteger com palavra-passe os seus documentos, fotografias e outros ficheiros importantes! Também pode fazer cópias de segurança dos seus dados com o utilitário de cópia de segurança incluído.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de Licença do Utilizador Final</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Leia atentamente o seguinte contrato de licença</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>Li e aceito o contrato de licença</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Li e aceito o contrato de licença e a </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>declaração de privacidade</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Proteção de dados</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger os seus ficheiros</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arraste e largue ficheiros no ecrã principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie e cole ficheiros no ecrã principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Clique no botão «Adicionar ficheiros» para procurar e adicionar ficheiros</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilize «Cópia de segurança dos dados» para proteger os seus dados contra perdas</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
</TS>
