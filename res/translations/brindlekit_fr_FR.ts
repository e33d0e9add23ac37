<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Brindle™ - About</source>
        <translation>Brindle™ – À propos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>privacy statement</source>
        <translation>déclaration de confidentialité</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Logiciels tiers</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Impossible de lire le dossier %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Not enough memory to copy %1.</source>
        <translation>Mémoire insuffisante pour copier %1.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>La copie a été annulée.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The random number generator failed.</source>
        <translation>Le générateur de nombres aléatoires a échoué.</translation>
    </message>
    <message>
        <source>The vault key cannot be stored in the backup.</source>
        <translation>Impossible d&apos;enregistrer la clé du coffre-fort dans la sauvegarde.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The backup cannot be written to disk.</source>
        <translation>Impossible d&apos;écrire la sauvegarde sur le disque.</translation>
    </message>
</context>
<context>
    <name>BackupController</name>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Rien à sauvegarder&#xa0;: votre coffre-fort ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Le coffre-fort %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>Enregistrement du coffre-fort «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The vault could not be saved, so it was not backed up: %1</source>
        <translation>Le coffre-fort n&apos;a pas pu être enregistré et n&apos;a donc pas été sauvegardé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sauvegarde en cours...</translation>
    </message>
    <message>
        <source>Backing up the vault “%1”</source>
        <translation>Sauvegarde du coffre-fort «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Measuring the vault “%1”</source>
        <translation>Calcul de la taille du coffre-fort «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Removing old backups</source>
        <translation>Suppression des anciennes sauvegardes</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La sauvegarde s&apos;est terminée correctement.</translation>
    </message>
    <message>
        <source>The backup was cancelled. No backup was made.</source>
        <translation>La sauvegarde a été annulée. Aucune sauvegarde n&apos;a été effectuée.</translation>
    </message>
    <message>
        <source>The vault is being saved; the backup was not made. Please try again.</source>
        <translation>Le coffre-fort est en cours d&apos;enregistrement&#xa0;; la sauvegarde n&apos;a pas été effectuée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The backup could not be made: %1</source>
        <translation>La sauvegarde n&apos;a pas pu être effectuée&#xa0;: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Aucun fichier de sauvegarde n&apos;existe à l&apos;emplacement de sauvegarde.</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Restauration d&apos;un coffre-fort</translation>
    </message>
    <message>
        <source>Restoring an earlier version</source>
        <translation>Restauration d&apos;une version précédente</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written.</source>
        <translation>Impossible d&apos;écrire la liste des coffres-forts.</translation>
    </message>
</context>
<context>
    <name>BrLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Créer un mot de passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Créez votre mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirmez votre mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indication de mot de passe (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une indication de mot de passe doit vous rappeler votre mot de passe tout en restant trop vague pour les autres.&lt;/p&gt;&lt;p&gt;Exemple&#xa0;: pour le mot de passe &lt;b&gt;Blue#Harbour1987&lt;/b&gt;, l&apos;indication &lt;b&gt;premier bateau, année de notre rencontre&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Force du mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>COLEData</name>
    <message>
        <source>&quot;%1&quot; cannot be copied, cut or dragged: its name contains &quot;|&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être copié, coupé ni déplacé&#xa0;: son nom contient «&#xa0;|&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Entrez votre mot de passe actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Entrez votre nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Entrez de nouveau votre nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indication de mot de passe (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint should remind you of your password while being too vague for anybody else.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;Blue#Harbour1987&lt;/b&gt; the hint &lt;b&gt;first boat, year we met&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une indication de mot de passe doit vous rappeler votre mot de passe tout en restant trop vague pour les autres.&lt;/p&gt;&lt;p&gt;Exemple&#xa0;: pour le mot de passe &lt;b&gt;Blue#Harbour1987&lt;/b&gt;, l&apos;indication &lt;b&gt;premier bateau, année de notre rencontre&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Force du mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ClipboardController</name>
    <message>
        <source>Moving Items...</source>
        <translation>Déplacement des éléments...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copie du fichier...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Déplacement de l&apos;élément...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Traitement des éléments...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copie de l&apos;élément...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1 «&#xa0;%2&#xa0;» vers «&#xa0;%3&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Impossible de déplacer</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Un élément portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Decrypting items for another program</source>
        <translation>Déchiffrement d&apos;éléments pour un autre programme</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Voulez-vous vraiment supprimer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ne plus poser cette question.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ContainerRefreshController</name>
    <message>
        <source>Saving the list of vaults</source>
        <translation>Enregistrement de la liste des coffres-forts</translation>
    </message>
    <message>
        <source>The drive did not answer in time; the work goes on in the background.</source>
        <translation>Le lecteur n&apos;a pas répondu à temps&#xa0;; l&apos;opération se poursuit en arrière-plan.</translation>
    </message>
    <message>
        <source>Loading the vault “%1”</source>
        <translation>Chargement du coffre-fort «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Saving the vault “%1”</source>
        <translation>Enregistrement du coffre-fort «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved; your changes are kept until it can be. The error is: %2</source>
        <translation>Le coffre-fort %1 n&apos;a pas pu être enregistré&#xa0;; vos modifications sont conservées jusqu&apos;à ce qu&apos;il puisse l&apos;être. Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>La liste des coffres-forts n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossible de charger ce coffre-fort. Il se trouve peut-être sur un autre ordinateur, ou le fichier d&apos;origine du coffre-fort a été supprimé manuellement. Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CryptoBatch</name>
    <message>
        <source>The file command</source>
        <translation>La commande de fichiers</translation>
    </message>
    <message>
        <source>Waiting for the files in work</source>
        <translation>Attente des fichiers en cours de traitement</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>The drive did not answer in time, so the vault was not opened. Check the drive and try again.</source>
        <translation>Le lecteur n&apos;a pas répondu à temps&#xa0;; le coffre-fort n&apos;a donc pas été ouvert. Vérifiez le lecteur et réessayez.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> – Un coffre-fort portant le nom indiqué existe déjà. Indiquez un autre nom de coffre-fort et réessayez.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> – Un coffre-fort portant le même nom existe déjà.
Veuillez entrer un nouveau nom</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossible d&apos;ajouter ce coffre-fort. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source> - User Login</source>
        <translation> – Connexion de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Signing in to the cloud account</source>
        <translation>Connexion au compte cloud</translation>
    </message>
    <message>
        <source>Reaching the cloud account</source>
        <translation>Accès au compte cloud</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Ce mot de passe n&apos;est pas le bon pour ce coffre-fort. Voulez-vous réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Checking the vault key...</source>
        <translation>Vérification de la clé du coffre-fort...</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Veuillez réessayer</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 Ko</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 Ko</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
</context>
<context>
    <name>FilesController</name>
    <message>
        <source>Listing the files</source>
        <translation>Énumération des fichiers</translation>
    </message>
    <message>
        <source>%1 is neither a directory nor a file. This app encrypts a directory or a file only. Please try again.</source>
        <translation>%1 n&apos;est ni un répertoire ni un fichier. Cette application ne chiffre que des répertoires ou des fichiers. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>These links were left out:
%1</source>
        <translation>Ces liens ont été ignorés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Hidden files and folders are not added to the vault. Left out: %1, in:
%2</source>
        <translation>Les fichiers et dossiers masqués ne sont pas ajoutés au coffre-fort. Laissés de côté : %1, dans :
%2</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Looking at the files</source>
        <translation>Examen des fichiers</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossible de chiffrer le fichier sélectionné. Cela peut être dû à une restriction du système de fichiers de la clé USB, ou le lecteur est plein.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossible d&apos;ajouter des fichiers ici.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> – Sélectionner les fichiers à chiffrer</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Les fichiers sélectionnés sont extraits vers&#xa0;: [%1]</translation>
    </message>
    <message>
        <source>Listing the items</source>
        <translation>Énumération des éléments</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 ne peut pas extraire certains des éléments sélectionnés.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes et ne peut pas être copié.</translation>
    </message>
    <message>
        <source>Preparing the folders</source>
        <translation>Préparation des dossiers</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 ne peut pas créer de répertoire dans votre chemin d&apos;accès.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Le dossier contient déjà un fichier «&#xa0;%1&#xa0;». Voulez-vous remplacer le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement...</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Choisissez un dossier dans lequel extraire le ou les fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>Le dossier %1 ne peut pas être copié dans lui-même.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Déplacement du fichier...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copie du fichier...</translation>
    </message>
    <message>
        <source>These files could not be moved:</source>
        <translation>Ces fichiers n&apos;ont pas pu être déplacés&#xa0;:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>Ces fichiers n&apos;ont pas pu être copiés&#xa0;:</translation>
    </message>
    <message>
        <source>Opening the file in its program</source>
        <translation>Ouverture du fichier dans son programme</translation>
    </message>
    <message>
        <source>The program for %1 has not started yet. The file opens when it does.</source>
        <translation>Le programme associé à %1 n&apos;a pas encore démarré. Le fichier s&apos;ouvrira dès qu&apos;il aura démarré.</translation>
    </message>
    <message>
        <source>Storing the opened file in its vault...</source>
        <translation>Enregistrement du fichier ouvert dans son coffre-fort...</translation>
    </message>
    <message>
        <source>The changes to %1 are not in the vault yet, so the file is not opened again: the copy that is open keeps them.</source>
        <translation>Les modifications apportées à %1 ne sont pas encore dans le coffre-fort&#xa0;; le fichier n&apos;est donc pas rouvert&#xa0;: la copie ouverte les conserve.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>Le dossier temporaire %1 est inutilisable&#xa0;; les fichiers du coffre-fort ne peuvent donc pas être ouverts dans leurs programmes.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted into the temporary folder.</source>
        <translation>Le fichier %1 n&apos;a pas pu être déchiffré dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>L&apos;application ne peut pas ouvrir ce fichier, car aucun éditeur n&apos;a été trouvé pour ce type de fichier.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Le fichier [%1] n&apos;est pas valide et ne peut être ni ouvert ni déchiffré.</translation>
    </message>
    <message>
        <source>%1 already contains a file named &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 contient déjà un fichier «&#xa0;%2&#xa0;». Voulez-vous remplacer le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Enregistrement des fichiers ouverts dans leurs coffres-forts...</translation>
    </message>
    <message>
        <source>%1 is still open in its program. Changes saved there from now on are not stored in the vault; when you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 est toujours ouvert dans son programme. Les modifications qui y seront enregistrées désormais ne seront pas stockées dans le coffre-fort&#xa0;; lorsque vous verrouillerez ou quitterez, il vous sera demandé s&apos;il faut remettre le fichier en place.</translation>
    </message>
    <message>
        <source>%1 is no longer in its vault, so the changes saved in its program were not stored. When you lock or quit, you are asked whether to put the file back.</source>
        <translation>%1 ne se trouve plus dans son coffre-fort&#xa0;; les modifications enregistrées dans son programme n&apos;ont donc pas été stockées. Lorsque vous verrouillerez ou quitterez, il vous sera demandé s&apos;il faut remettre le fichier en place.</translation>
    </message>
    <message>
        <source>The files cannot all be added.</source>
        <translation>Impossible d&apos;ajouter tous les fichiers.</translation>
    </message>
    <message>
        <source>The file %1 changed while it was being added, so it was not stored. Add it again once it no longer changes.</source>
        <translation>Le fichier %1 a été modifié pendant son ajout&#xa0;; il n&apos;a donc pas été stocké. Ajoutez-le de nouveau lorsqu&apos;il ne sera plus modifié.</translation>
    </message>
    <message>
        <source>The file cannot be extracted.</source>
        <translation>Impossible d&apos;extraire le fichier.</translation>
    </message>
</context>
<context>
    <name>FirstStartController</name>
    <message>
        <source>A vault from a previous version was detected.
Please check the Lockora website for upgrade instructions.</source>
        <translation>Un coffre-fort d&apos;une version précédente a été détecté.
Consultez le site web de Lockora pour obtenir les instructions de mise à niveau.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be renamed to %2. Please make sure that your flash drive is not write-protected.</source>
        <translation>Impossible de renommer le dossier %1 en %2. Vérifiez que votre clé USB n&apos;est pas protégée en écriture.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that your flash drive is not write-protected.</source>
        <translation>Impossible d&apos;écrire %1. Vérifiez que votre clé USB n&apos;est pas protégée en écriture.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> – Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> – Créer un mot de passe</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 ne peut pas continuer, car la clé USB contient déjà un coffre-fort. Retirez-le et réessayez.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Ce mot de passe n&apos;est pas le bon pour ce coffre-fort. Voulez-vous réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Entrez votre mot de passe pour déverrouiller le coffre-fort&#xa0;:</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Mise à niveau de la clé du coffre-fort...</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Aucun fichier d&apos;index n&apos;a été trouvé pour ce coffre-fort. Veuillez lancer une réparation.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>La clé USB contient déjà un coffre-fort. Voulez-vous utiliser ce coffre-fort&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre-fort. Ce programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Vérifiez que votre clé USB est formatée et qu&apos;elle n&apos;est pas protégée en écriture.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Les paramètres n&apos;ont pas pu être écrits dans %1.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> – Mode d&apos;emploi</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <source>cannot find file %1</source>
        <translation>fichier %1 introuvable</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1: not a folder</source>
        <translation>impossible de créer le dossier de destination %1&#xa0;: ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot create destinationfolder %1</source>
        <translation>impossible de créer le dossier de destination %1</translation>
    </message>
    <message>
        <source>cannot open sourcefile %1</source>
        <translation>impossible d&apos;ouvrir le fichier source %1</translation>
    </message>
    <message>
        <source>package ends inside a record</source>
        <translation>le package se termine au milieu d&apos;un enregistrement</translation>
    </message>
    <message>
        <source>damaged record path</source>
        <translation>chemin d&apos;enregistrement endommagé</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;</source>
        <translation>chemin d&apos;enregistrement «&#xa0;%1&#xa0;» refusé</translation>
    </message>
    <message>
        <source>damaged record data of %1</source>
        <translation>données d&apos;enregistrement de %1 endommagées</translation>
    </message>
    <message>
        <source>damaged link record %1</source>
        <translation>enregistrement de lien %1 endommagé</translation>
    </message>
    <message>
        <source>refused record path &quot;%1&quot;: %2 is not a folder</source>
        <translation>chemin d&apos;enregistrement «&#xa0;%1&#xa0;» refusé&#xa0;: %2 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>record %1 declares %2 bytes</source>
        <translation>l&apos;enregistrement %1 déclare %2 octets</translation>
    </message>
    <message>
        <source>cannot open output file %1: it exists already</source>
        <translation>impossible d&apos;ouvrir le fichier de sortie %1&#xa0;: il existe déjà</translation>
    </message>
    <message>
        <source>cannot open output file %1: %2</source>
        <translation>impossible d&apos;ouvrir le fichier de sortie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>writefailure during write to %1</source>
        <translation>échec d&apos;écriture dans %1</translation>
    </message>
    <message>
        <source>inflate failed</source>
        <translation>échec de la décompression</translation>
    </message>
    <message>
        <source>record %1 is corrupt: its data ends early</source>
        <translation>l&apos;enregistrement %1 est endommagé&#xa0;: ses données se terminent prématurément</translation>
    </message>
    <message>
        <source>record %1 is corrupt</source>
        <translation>l&apos;enregistrement %1 est endommagé</translation>
    </message>
    <message>
        <source>record %1 inflates beyond its declared size</source>
        <translation>l&apos;enregistrement %1 dépasse sa taille déclarée une fois décompressé</translation>
    </message>
    <message>
        <source>record %1 inflates to %2 bytes, not %3</source>
        <translation>l&apos;enregistrement %1 fait %2 octets une fois décompressé, et non %3</translation>
    </message>
</context>
<context>
    <name>GuiWait</name>
    <message>
        <source>Waiting for an item that is in use...</source>
        <translation>Attente d&apos;un élément en cours d&apos;utilisation...</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Le délai de connexion au serveur distant a expiré</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Le certificat du serveur n&apos;est pas approuvé.</translation>
    </message>
</context>
<context>
    <name>ItemExtractor</name>
    <message>
        <source>%1 is no longer in the vault.</source>
        <translation>%1 ne se trouve plus dans le coffre-fort.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name here.</source>
        <translation>Le nom %1 est trop long pour un nom de fichier à cet emplacement.</translation>
    </message>
    <message>
        <source>%1 could not be decrypted: %2</source>
        <translation>%1 n&apos;a pas pu être déchiffré&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder.</source>
        <translation>%1 n&apos;est ni un fichier ni un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>ItemsController</name>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le dossier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Vous ne pouvez pas créer de dossier ici.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Entrez un nom pour le nouveau dossier&#xa0;:</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Un dossier portant le nom indiqué existe déjà. Indiquez un autre nom de dossier et réessayez.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Entrez un nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;extension du nom de fichier va être modifiée. Voulez-vous vraiment renommer l&apos;élément&#xa0;?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Un élément portant le nom indiqué existe déjà. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>La liste des coffres-forts n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Vous avez choisi de supprimer le coffre-fort [%1]. Tous les fichiers de ce coffre-fort seront également supprimés. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Removing the vault&apos;s files</source>
        <translation>Suppression des fichiers du coffre-fort</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Certains fichiers du coffre-fort %1 n&apos;ont pas pu être supprimés de %2.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les éléments sélectionnés&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Logiciels tiers</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&lt;/p&gt;&lt;p&gt;Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License below for more details.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la GNU General Public License telle que publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure.&lt;/p&gt;&lt;p&gt;Lockora est distribué dans l&apos;espoir qu&apos;il sera utile, mais SANS AUCUNE GARANTIE&#xa0;; sans même la garantie implicite de QUALITÉ MARCHANDE ou d&apos;ADÉQUATION À UN USAGE PARTICULIER. Pour plus de détails, consultez la GNU General Public License ci-dessous.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source code is available from &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; and from your system&apos;s package sources.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt %1&lt;/h3&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. et autres contributeurs. Qt est utilisé sous la GNU Lesser General Public License version 3 (LGPL-3.0), reproduite ci-dessous&#xa0;; son code source est disponible sur &lt;a href=&quot;https://download.qt.io/&quot;&gt;download.qt.io&lt;/a&gt; et dans les sources de paquets de votre système.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the Apache License 2.0, given below; its source code is available from &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Copyright (c) The OpenSSL Project Authors. OpenSSL est distribué sous l&apos;Apache License 2.0, reproduite ci-dessous&#xa0;; son code source est disponible sur &lt;a href=&quot;https://www.openssl.org/&quot;&gt;www.openssl.org&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Lockora is built with the following software.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lockora est conçu avec les logiciels suivants.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The LGPL-3.0 builds on it:&lt;/p&gt;</source>
        <translation>&lt;p&gt;La LGPL-3.0 s&apos;appuie sur celle-ci&#xa0;:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>There is no web browser on this computer to open the page. Its address is:
%1</source>
        <translation>Aucun navigateur web n&apos;est disponible sur cet ordinateur pour ouvrir la page. Son adresse est&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>LocalController</name>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Entrez un nom pour le nouveau dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossible de créer le répertoire «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Entrez un nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Un élément portant le nom indiqué existe déjà. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;application ne peut pas renommer un fichier</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les éléments sélectionnés&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LockController</name>
    <message>
        <source>Stopping the running commands...</source>
        <translation>Arrêt des commandes en cours...</translation>
    </message>
    <message>
        <source>%1 did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>%1 ne s&apos;est pas arrêté à temps. Les coffres-forts restent ouverts&#xa0;; verrouillez-les de nouveau une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>The search index build did not stop in time. The vaults stay open; lock again once it has ended.</source>
        <translation>La création de l&apos;index de recherche ne s&apos;est pas arrêtée à temps. Les coffres-forts restent ouverts&#xa0;; verrouillez-les de nouveau une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Enregistrement des fichiers ouverts dans leurs coffres-forts...</translation>
    </message>
    <message>
        <source>The opened files are still being stored in their vaults. The vaults stay open; lock again once it has ended.</source>
        <translation>Les fichiers ouverts sont encore en cours d&apos;enregistrement dans leurs coffres-forts. Les coffres-forts restent ouverts&#xa0;; verrouillez-les de nouveau une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be stored in the vault. The vaults stay open so that they are not lost: save the file again, or keep a copy of it elsewhere.</source>
        <translation>Les modifications apportées à %1 n&apos;ont pas pu être enregistrées dans le coffre-fort. Les coffres-forts restent ouverts pour qu&apos;elles ne soient pas perdues&#xa0;: enregistrez de nouveau le fichier ou conservez-en une copie ailleurs.</translation>
    </message>
    <message>
        <source>Asking about opened files</source>
        <translation>Question sur les fichiers ouverts</translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault, and no vault is open to take it. Discard the changes?</source>
        <translation>%1 a été modifié après avoir quitté son coffre-fort, et aucun coffre-fort n&apos;est ouvert pour le recevoir. Abandonner les modifications&#xa0;?</translation>
    </message>
    <message>
        <source> Discard </source>
        <translation> Abandonner </translation>
    </message>
    <message>
        <source> Keep </source>
        <translation> Conserver </translation>
    </message>
    <message>
        <source>%1 was changed after it left its vault. Put it back into %2 as a new file, or discard the changes?</source>
        <translation>%1 a été modifié après avoir quitté son coffre-fort. Le remettre dans %2 en tant que nouveau fichier ou abandonner les modifications&#xa0;?</translation>
    </message>
    <message>
        <source> Put Back </source>
        <translation> Remettre </translation>
    </message>
    <message>
        <source>Putting the opened files back into their vaults...</source>
        <translation>Remise en place des fichiers ouverts dans leurs coffres-forts...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Journalisation activée. Le fichier journal sera créé ici&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Ouverture de la page web</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>This app is running on an Qarro Charger and is in read-only mode.</source>
        <translation>Cette application s&apos;exécute sur un Qarro Charger et est en mode lecture seule.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Un fichier portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1 «&#xa0;%2&#xa0;» vers «&#xa0;%3&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Déplacement de l&apos;élément...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copie de l&apos;élément...</translation>
    </message>
    <message>
        <source>These items are no longer where they were copied or cut from and were skipped:
%1</source>
        <translation>Ces éléments ne se trouvent plus à l&apos;endroit d&apos;où ils ont été copiés ou coupés et ont été ignorés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Impossible de déplacer</translation>
    </message>
    <message>
        <source>These items are no longer where they were and were not moved:
%1</source>
        <translation>Ces éléments ne se trouvent plus à leur emplacement d&apos;origine et n&apos;ont pas été déplacés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>This app is running on a Pellmor device and is in read-only mode.</source>
        <translation>Cette application s&apos;exécute sur un appareil Pellmor et est en mode lecture seule.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> – Options</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> – À propos</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be read (err=%2).</source>
        <translation>Le mot de passe n&apos;a pas été modifié&#xa0;: impossible de lire %1 (err=%2).</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written (err=%2). Your current password still opens the drive.</source>
        <translation>Le mot de passe n&apos;a pas été modifié&#xa0;: impossible d&apos;écrire %1 (err=%2). Votre mot de passe actuel ouvre toujours le lecteur.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> – Modifier le mot de passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Le mot de passe actuel entré n&apos;est pas valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Your password was changed, but the settings file %1 cannot be written: the password hint and the date of the change are not stored.</source>
        <translation>Votre mot de passe a été modifié, mais impossible d&apos;écrire le fichier de paramètres %1&#xa0;: l&apos;indication de mot de passe et la date de la modification ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Please select the vault whose password you want to change.</source>
        <translation>Veuillez sélectionner le coffre-fort dont vous voulez modifier le mot de passe.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Indication de mot de passe</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Votre mot de passe %1 a atteint sa date d&apos;expiration. Pour une sécurité optimale, il est recommandé de changer régulièrement de mot de passe. Voulez-vous le modifier maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Waiting for a folder in use</source>
        <translation>Attente d&apos;un dossier en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Erreur de la surveillance des fichiers</translation>
    </message>
    <message>
        <source>The drive cannot be written: %1 is in read-only mode.</source>
        <translation>Impossible d&apos;écrire sur le lecteur&#xa0;: %1 est en mode lecture seule.</translation>
    </message>
    <message>
        <source>The password was not changed: %1 cannot be written, and the old key files could not all be put back yet. Your current password still opens the drive; the old files are put back the next time the drive is unlocked.</source>
        <translation>Le mot de passe n&apos;a pas été modifié&#xa0;: impossible d&apos;écrire %1, et les anciens fichiers de clé n&apos;ont pas encore tous pu être remis en place. Votre mot de passe actuel ouvre toujours le lecteur&#xa0;; les anciens fichiers seront remis en place au prochain déverrouillage du lecteur.</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Modification du mot de passe...</translation>
    </message>
    <message>
        <source>The password change is taking longer than expected, as the drive is slow to write. The window is ready again once it has ended.</source>
        <translation>La modification du mot de passe prend plus de temps que prévu, car l&apos;écriture sur le lecteur est lente. La fenêtre sera de nouveau disponible une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>The search index is still being built: the search may not find every item yet.</source>
        <translation>L&apos;index de recherche est encore en cours de création&#xa0;: la recherche risque de ne pas trouver tous les éléments.</translation>
    </message>
    <message>
        <source>Stopping the search index build...</source>
        <translation>Arrêt de la création de l&apos;index de recherche...</translation>
    </message>
    <message>
        <source>Building the search index...</source>
        <translation>Création de l&apos;index de recherche...</translation>
    </message>
    <message>
        <source>The settings folder %1 is damaged: it is a link to another place. Nothing was written to it.</source>
        <translation>Le dossier de paramètres %1 est endommagé&#xa0;: il s&apos;agit d&apos;un lien vers un autre emplacement. Rien n&apos;y a été écrit.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only), so %2 cannot be set up on it.</source>
        <translation>Impossible d&apos;écrire sur le lecteur %1 (il est peut-être protégé en écriture ou monté en lecture seule)&#xa0;; %2 ne peut donc pas y être installé.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be written (it may be write-protected or mounted read-only). %2 runs in read-only mode: you can open and extract your files, but nothing on the drive can be changed.</source>
        <translation>Impossible d&apos;écrire sur le lecteur %1 (il est peut-être protégé en écriture ou monté en lecture seule). %2 s&apos;exécute en mode lecture seule&#xa0;: vous pouvez ouvrir et extraire vos fichiers, mais rien ne peut être modifié sur le lecteur.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Choisir la langue]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Entrez votre mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mon coffre-fort</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Assistance en ligne...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Enregistrer les fichiers dans</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Déplacer vers un dossier...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Afficher les versions précédentes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Sélectionner tout</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Sauvegarder les données</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurer les données</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Ajouter un partenaire de synchronisation</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>État de la synchronisation</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Sauvegarder le coffre-fort</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Ajouter un coffre-fort ici</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Ajouter un fichier ou créer un dossier ici</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Supprimer la référence au fichier</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mes fichiers protégés</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1&#xa0;% utilisés)</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Veuillez patienter jusqu&apos;à la fin de la création de l&apos;index de recherche...</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 – Confirmer la suppression du fichier</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nom de l&apos;élément actuel non valide.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nom d&apos;élément en double.</translation>
    </message>
    <message>
        <source>This vault is in read-only mode.</source>
        <translation>Ce coffre-fort est en mode lecture seule.</translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation>%1, protection du coffre-fort&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% used)</source>
        <translation>%1 libres sur %2 sur le disque (%3&#xa0;% utilisés)</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossible de charger ce coffre-fort. Il se trouve peut-être sur un autre ordinateur, ou le fichier d&apos;origine du coffre-fort a été supprimé manuellement.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossible de charger ce coffre-fort. Il se trouve peut-être sur un autre ordinateur, ou le fichier d&apos;origine du coffre-fort a été supprimé manuellement. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>L&apos;application ne peut pas ouvrir ce fichier, car aucun éditeur n&apos;a été trouvé pour ce type de fichier.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: its index file is damaged. Its files stay on the drive, and repairing the vault brings them back.</source>
        <translation>Impossible de lire le dossier %1&#xa0;: son fichier d&apos;index est endommagé. Ses fichiers restent sur le lecteur, et la réparation du coffre-fort les récupère.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenue dans l&apos;Assistant Nouveau périphérique.

Cet Assistant vous guide dans la configuration d&apos;une nouvelle clé USB autonome.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Sélectionnez un lecteur USB dans la liste ci-dessous </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID matériel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brindle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Brindle télécharge et copie des données pour rendre votre clé USB portable. Cette opération peut prendre plusieurs minutes.</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Téléchargement des fichiers d&apos;installation</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copie des données sur la clé USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Périphérique configuré correctement.

Vous pouvez maintenant fermer cet Assistant et retirer le périphérique.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 – Nouvelle clé USB</translation>
    </message>
    <message>
        <source>The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.</source>
        <translation>Le lecteur %1 contient déjà un coffre-fort. Il n&apos;est pas reconfiguré, afin que rien de son contenu ne soit perdu.</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there or holds a vault now. Nothing was written to it.</source>
        <translation>Le lecteur %1 n&apos;est plus présent ou contient désormais un coffre-fort. Rien n&apos;y a été écrit.</translation>
    </message>
    <message>
        <source>The downloaded package holds no %1. Nothing was written to the drive.</source>
        <translation>Le package téléchargé ne contient pas de %1. Rien n&apos;a été écrit sur le lecteur.</translation>
    </message>
    <message>
        <source>The program %1 cannot be read. Nothing was written to the drive.</source>
        <translation>Impossible de lire le programme %1. Rien n&apos;a été écrit sur le lecteur.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre-fort. Ce programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Please make sure that the flash drive is not write-protected.</source>
        <translation>Impossible d&apos;écrire %1. Vérifiez que la clé USB n&apos;est pas protégée en écriture.</translation>
    </message>
    <message>
        <source>The list of vaults of this drive could not be saved.</source>
        <translation>La liste des coffres-forts de ce lecteur n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The flash drive %1 could not be flushed.</source>
        <translation>Les données n&apos;ont pas pu être entièrement écrites sur la clé USB %1.</translation>
    </message>
</context>
<context>
    <name>NewDriveController</name>
    <message>
        <source>Setting up a new flash drive</source>
        <translation>Configuration d&apos;une nouvelle clé USB</translation>
    </message>
</context>
<context>
    <name>NewDriveDownload</name>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>L&apos;installation a échoué.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Échec de la vérification de la signature du téléchargement.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Délais d&apos;expiration</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiration du mot de passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiration en jours&#xa0;:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = délai d&apos;expiration désactivé</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Délai d&apos;expiration de l&apos;application</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Délai d&apos;expiration en minutes&#xa0;:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmation de suppression de fichier</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Méthode de chiffrement préférée&#xa0;:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Options de montage</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Emplacement de montage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Dossier Favoris</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Lettre de lecteur</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservation des sauvegardes</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activer la conservation automatique des sauvegardes</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Nombre de sauvegardes à conserver&#xa0;:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Options de sauvegarde</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Emplacement de sauvegarde</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Application Data</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mes documents</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Activer l&apos;option de mot de passe distinct par coffre-fort</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Cette option permet à l&apos;utilisateur de modifier le mot de passe d&apos;un coffre-fort particulier.</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>Réinitialiser le mot de passe mémorisé</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Ce bouton efface le mot de passe mémorisé proposé sur l&apos;écran de connexion</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Si cette option est activée, l&apos;application démarre à chaque ouverture de session</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Vous devez redémarrer l&apos;application pour que ces modifications prennent effet</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>L&apos;indication de mot de passe ne peut pas être identique au mot de passe</translation>
    </message>
    <message>
        <source>Password hint cannot contain the password</source>
        <translation>L&apos;indication de mot de passe ne peut pas contenir le mot de passe</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Veuillez utiliser uniquement des caractères anglais (sans accents)</translation>
    </message>
</context>
<context>
    <name>ProblemReporter</name>
    <message>
        <source>A problem occured during the execution of this application.
Please click Ok to report this problem or Cancel to quit.

If you have this same problem more often and can tell us
how to reproduce it, please contact </source>
        <translation>Un problème est survenu pendant l&apos;exécution de cette application.
Cliquez sur OK pour signaler ce problème ou sur Annuler pour quitter.

Si ce problème se reproduit souvent et que vous pouvez nous indiquer
comment le reproduire, veuillez contacter </translation>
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
Téléchargez la dernière version bêta depuis notre page de téléchargement et vérifiez
si le problème persiste dans cette version. Le lien de téléchargement des
versions bêta se trouve en bas de la page de téléchargement.

Données du problème&#xa0;:
Nom du fichier&#xa0;: %1 (%2)
Fonction&#xa0;: %3, condition %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>Sending Report. . .</source>
        <translation>Envoi du rapport...</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Envoyer le rapport</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Le rapport a été envoyé correctement.</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Erreur lors de l&apos;envoi du rapport&#xa0;!
%2 (%1)</translation>
    </message>
    <message>
        <source>The problem report service is not set up in this build of Lockora. The report was not sent.</source>
        <translation>Le service de rapport de problèmes n&apos;est pas configuré dans cette version de Lockora. Le rapport n&apos;a pas été envoyé.</translation>
    </message>
</context>
<context>
    <name>ProgramCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be flushed to the drive.</source>
        <translation>Impossible d&apos;écrire entièrement le dossier %1 sur le lecteur.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PropertiesController</name>
    <message>
        <source> - Vault Property</source>
        <translation> – Propriétés du coffre-fort</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> – Propriétés du dossier</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Réparation du coffre-fort</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Charger le coffre-fort</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>L&apos;emplacement du coffre-fort est accessible, mais le coffre-fort n&apos;a pas pu être chargé. Voulez-vous essayer de réparer le coffre-fort&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Coffre-fort endommagé&#xa0;!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Dommages détectés dans le coffre-fort. Voulez-vous essayer de réparer le coffre-fort maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Réparer maintenant</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Réparer plus tard</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Supprimer les fichiers orphelins</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Sélectionner tout</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Enregistrer tout</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui pour &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non pour t&amp;out</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copier l&apos;adresse du &amp;lien</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Sélectionner tout</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bienvenue dans l&apos;Assistant Restauration.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Cet Assistant vous guide dans la restauration des données actuelles à partir d&apos;une sauvegarde précédente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Choisissez l&apos;emplacement à restaurer à partir du fichier de sauvegarde, puis cliquez sur «&#xa0;Suivant&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la sauvegarde à restaurer, puis cliquez sur «&#xa0;Suivant&#xa0;» pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ancienneté</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clé de chiffrement de la sauvegarde sélectionnée n&apos;est pas disponible. &lt;/p&gt;&lt;p&gt;Une copie de la clé se trouve dans la sauvegarde, mais elle est protégée par un mot de passe.&lt;/p&gt;&lt;p&gt;Entrez le mot de passe utilisé lors de la création de la sauvegarde, puis cliquez sur «&#xa0;Suivant&#xa0;» pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mot de passe&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous avez entré un mot de passe incorrect. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Revenez en arrière et réessayez.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si vous cliquez sur «&#xa0;Restaurer&#xa0;», toutes les données du coffre-fort sélectionné seront remplacées par celles de la sauvegarde.&lt;/p&gt;&lt;p&gt;Cliquez sur «&#xa0;Précédent&#xa0;» si vous devez modifier quelque chose avant de continuer.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restauration des données de la sauvegarde.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aucun autre fichier de sauvegarde n&apos;est disponible.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored successfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Les données ont été restaurées correctement.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pouvez maintenant fermer cet Assistant et accéder aux données restaurées.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 – Assistant Restauration</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Sélectionnez le coffre-fort à restaurer</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Autre coffre-fort non répertorié</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Il y a %n jour</numerusform>
            <numerusform>Il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the key of the backup</source>
        <translation>Vérification de la clé de la sauvegarde</translation>
    </message>
    <message>
        <source>Is the vault you want to restore a backup of your phone?</source>
        <translation>Le coffre-fort que vous voulez restaurer est-il une sauvegarde de votre téléphone&#xa0;?</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>Vérification du mot de passe</translation>
    </message>
    <message>
        <source>Copy action in progress. Please wait to finish and after that you can run recovery process.</source>
        <translation>Copie en cours. Attendez qu&apos;elle soit terminée&#xa0;; vous pourrez ensuite lancer la restauration.</translation>
    </message>
    <message>
        <source>The vault %1 is no longer on this drive.</source>
        <translation>Le coffre-fort %1 ne se trouve plus sur ce lecteur.</translation>
    </message>
    <message>
        <source>Restored Vault</source>
        <translation>Coffre-fort restauré</translation>
    </message>
    <message>
        <source>There is no drive to restore this vault to.</source>
        <translation>Aucun lecteur n&apos;est disponible pour y restaurer ce coffre-fort.</translation>
    </message>
    <message>
        <source>Putting the restored vault in place</source>
        <translation>Mise en place du coffre-fort restauré</translation>
    </message>
    <message>
        <source>The restore was stopped.</source>
        <translation>La restauration a été interrompue.</translation>
    </message>
    <message>
        <source>The version file of the restored vault cannot be read.</source>
        <translation>Impossible de lire le fichier de version du coffre-fort restauré.</translation>
    </message>
    <message>
        <source>The restored vault cannot be opened: %1</source>
        <translation>Impossible d&apos;ouvrir le coffre-fort restauré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Writing the list of vaults</source>
        <translation>Écriture de la liste des coffres-forts</translation>
    </message>
    <message>
        <source>The list of vaults cannot be written. The restored vault may be missing after a restart.</source>
        <translation>Impossible d&apos;écrire la liste des coffres-forts. Le coffre-fort restauré risque d&apos;être absent après un redémarrage.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre-fort. Ce programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Putting the vault back</source>
        <translation>Remise en place du coffre-fort</translation>
    </message>
    <message>
        <source>The vault %1 could not be opened again.</source>
        <translation>Le coffre-fort %1 n&apos;a pas pu être rouvert.</translation>
    </message>
    <message>
        <source>The vault could not be restored. It is as it was before.
%1</source>
        <translation>Le coffre-fort n&apos;a pas pu être restauré. Il est resté inchangé.
%1</translation>
    </message>
    <message>
        <source>Restoring a vault</source>
        <translation>Restauration d&apos;un coffre-fort</translation>
    </message>
    <message>
        <source>Opening the restored vault</source>
        <translation>Ouverture du coffre-fort restauré</translation>
    </message>
    <message>
        <source>Listing the backups</source>
        <translation>Énumération des sauvegardes</translation>
    </message>
    <message>
        <source>This backup names its vault “%1”, which cannot be the name of a vault. It cannot be restored as a new vault.</source>
        <translation>Dans cette sauvegarde, le coffre-fort porte le nom «&#xa0;%1&#xa0;», qui ne peut pas être un nom de coffre-fort. Elle ne peut pas être restaurée en tant que nouveau coffre-fort.</translation>
    </message>
    <message>
        <source>The vault&apos;s earlier content lies in %1.</source>
        <translation>Le contenu précédent du coffre-fort se trouve dans %1.</translation>
    </message>
    <message>
        <source>The vault could not be restored.
%1</source>
        <translation>Le coffre-fort n&apos;a pas pu être restauré.
%1</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and was undone. The vault is as it was before.</source>
        <translation>La restauration du coffre-fort %1 s&apos;est terminée après son délai d&apos;attente et a été annulée. Le coffre-fort est resté inchangé.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait and could not be undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>La restauration du coffre-fort %1 s&apos;est terminée après son délai d&apos;attente et n&apos;a pas pu être annulée. Le contenu précédent du coffre-fort se trouve dans %2.</translation>
    </message>
    <message>
        <source>The synchronisation of the vault %1 did not stop in time.</source>
        <translation>La synchronisation du coffre-fort %1 ne s&apos;est pas arrêtée à temps.</translation>
    </message>
    <message>
        <source>The vault %1 could not be closed: %2</source>
        <translation>Le coffre-fort %1 n&apos;a pas pu être fermé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The vault is being put back; you are told when that has ended.</source>
        <translation>Le coffre-fort est en cours de remise en place&#xa0;; vous serez averti une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was before that restore. Start this restore again.</source>
        <translation>Une restauration précédente du coffre-fort %1 a été interrompue. Elle a été annulée&#xa0;: le coffre-fort est tel qu’il était avant cette restauration. Relancez cette restauration.</translation>
    </message>
    <message>
        <source>An earlier restore of the vault %1 did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>Une restauration précédente du coffre-fort %1 ne s’est pas terminée et a été laissée en l’état. Le contenu précédent du coffre-fort se trouve dans %2.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Finalisation d&apos;une restauration précédente</translation>
    </message>
    <message>
        <source>An earlier restore is still ending. Close the wizard and start this restore again in a moment.</source>
        <translation>Une restauration précédente est encore en train de se terminer. Fermez l’assistant et relancez cette restauration dans un instant.</translation>
    </message>
    <message>
        <source>This vault is synchronized with folders on a computer. The restore leaves out what the last synchronization recorded, so the next synchronization merges the vault and those folders: it deletes nothing, and files deleted since the backup come back.</source>
        <translation>Ce coffre-fort est synchronisé avec des dossiers d&apos;un ordinateur. La restauration ne reprend pas ce qu&apos;a enregistré la dernière synchronisation&#xa0;; la prochaine synchronisation fusionnera donc le coffre-fort et ces dossiers&#xa0;: elle ne supprimera rien, et les fichiers supprimés depuis la sauvegarde réapparaîtront.</translation>
    </message>
    <message>
        <source>The restore of the vault %1 ended after its wait, with the vault still open, and was not undone. The vault&apos;s earlier content lies in %2.</source>
        <translation>La restauration du coffre-fort %1 s&apos;est terminée après son délai d&apos;attente, alors que le coffre-fort est toujours ouvert, et n&apos;a pas été annulée. Le contenu précédent du coffre-fort se trouve dans %2.</translation>
    </message>
    <message>
        <source>The vault stays as restored for now. The restore is settled the next time the vaults are unlocked.</source>
        <translation>Pour l&apos;instant, le coffre-fort reste tel qu&apos;il a été restauré. La restauration sera réglée au prochain déverrouillage des coffres-forts.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Sélectionnez ci-dessous un fichier à restaurer&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Restaurer </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The earlier version cannot be read.</source>
        <translation>Impossible de lire la version précédente.</translation>
    </message>
    <message>
        <source>The vault&apos;s file cannot be written.</source>
        <translation>Impossible d&apos;écrire le fichier du coffre-fort.</translation>
    </message>
    <message>
        <source>Not enough memory to restore the file.</source>
        <translation>Mémoire insuffisante pour restaurer le fichier.</translation>
    </message>
    <message>
        <source>The vault&apos;s index cannot be saved: %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;index du coffre-fort&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 - Restore Previous Version</source>
        <translation>%1 – Restaurer une version précédente</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (révision %2) </translation>
    </message>
    <message>
        <source>This earlier version cannot be restored: it is not a file of this vault.</source>
        <translation>Cette version précédente ne peut pas être restaurée&#xa0;: ce n&apos;est pas un fichier de ce coffre-fort.</translation>
    </message>
    <message>
        <source>The earlier version could not be restored; the file is as it was.
%1</source>
        <translation>La version précédente n&apos;a pas pu être restaurée&#xa0;; le fichier est resté inchangé.
%1</translation>
    </message>
</context>
<context>
    <name>StartupController</name>
    <message>
        <source>The temporary folder %1 cannot be used, so vault files cannot be opened in their programs.</source>
        <translation>Le dossier temporaire %1 est inutilisable&#xa0;; les fichiers du coffre-fort ne peuvent donc pas être ouverts dans leurs programmes.</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Counting the changes to synchronize</source>
        <translation>Décompte des modifications à synchroniser</translation>
    </message>
    <message>
        <source>Stopping the synchronization scans</source>
        <translation>Arrêt des analyses de synchronisation</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Récupération de la liste des fichiers à synchroniser...</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Stopping the synchronization</source>
        <translation>Arrêt de la synchronisation</translation>
    </message>
</context>
<context>
    <name>TransferFolder</name>
    <message>
        <source>Decrypting items...</source>
        <translation>Déchiffrement des éléments...</translation>
    </message>
    <message>
        <source>Some items could not be handed over:</source>
        <translation>Certains éléments n&apos;ont pas pu être transmis&#xa0;:</translation>
    </message>
</context>
<context>
    <name>UnlockController</name>
    <message>
        <source>Unlocking</source>
        <translation>Déverrouillage</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Votre mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Blocking the login</source>
        <translation>Blocage de la connexion</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Vous avez dépassé le nombre maximal de tentatives de connexion (10). Vous devez patienter 1 minute avant de vous reconnecter.</translation>
    </message>
    <message>
        <source>Your Vault has been upgraded to a new format with improved security. It can only be opened with this or future versions of %1. If you use this Vault on other devices, they must run the latest version of %1 or the companion mobile apps.</source>
        <translation>Votre coffre-fort a été mis à niveau vers un nouveau format offrant une sécurité renforcée. Il ne peut être ouvert qu&apos;avec cette version de %1 ou une version ultérieure. Si vous utilisez ce coffre-fort sur d&apos;autres appareils, ceux-ci doivent exécuter la dernière version de %1 ou des applications mobiles associées.</translation>
    </message>
    <message>
        <source>The key files could not be copied to %1 before their upgrade. Nothing was changed.</source>
        <translation>Les fichiers de clé n&apos;ont pas pu être copiés dans %1 avant leur mise à niveau. Aucune modification n&apos;a été effectuée.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Vérification du mot de passe...</translation>
    </message>
    <message>
        <source>The drive did not answer in time, so the vaults were not opened. Check the drive and try again.</source>
        <translation>Le lecteur n&apos;a pas répondu à temps&#xa0;; les coffres-forts n&apos;ont donc pas été ouverts. Vérifiez le lecteur et réessayez.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read.</source>
        <translation>Impossible de lire le fichier de clé %1.</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire le fichier de clé %1.</translation>
    </message>
    <message>
        <source>Converting the vault list...</source>
        <translation>Conversion de la liste des coffres-forts...</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Échec de la lecture du fichier des systèmes de fichiers (err=%1)</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire la liste des coffres-forts %1.</translation>
    </message>
    <message>
        <source>Upgrading the vault&apos;s key...</source>
        <translation>Mise à niveau de la clé du coffre-fort...</translation>
    </message>
    <message>
        <source>unable to get key</source>
        <translation>impossible d&apos;obtenir la clé</translation>
    </message>
    <message>
        <source>the index file cannot be read</source>
        <translation>impossible de lire le fichier d&apos;index</translation>
    </message>
    <message>
        <source>unable to get key meta data</source>
        <translation>impossible d&apos;obtenir les métadonnées de la clé</translation>
    </message>
    <message>
        <source>unable to set key</source>
        <translation>impossible de définir la clé</translation>
    </message>
    <message>
        <source>The key of the vault in %1 could not be upgraded (%2). Nothing was changed.</source>
        <translation>La clé du coffre-fort situé dans %1 n&apos;a pas pu être mise à niveau (%2). Aucune modification n&apos;a été effectuée.</translation>
    </message>
    <message>
        <source>An interrupted change of the key files cannot be completed: %1 cannot be written or read. Nothing else was changed.</source>
        <translation>Impossible de terminer une modification interrompue des fichiers de clé&#xa0;: impossible d&apos;écrire ou de lire %1. Rien d&apos;autre n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Le coffre-fort de votre clé USB est introuvable. Voulez-vous en créer un nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre-fort. Ce programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Settling an earlier restore</source>
        <translation>Finalisation d&apos;une restauration précédente</translation>
    </message>
    <message>
        <source>“%1”: a restore that was cut short was undone. The vault is as it was before that restore.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: une restauration interrompue a été annulée. Le coffre-fort est tel qu’il était avant cette restauration.</translation>
    </message>
    <message>
        <source>“%1”: an earlier restore did not finish and is left as it is. The vault&apos;s earlier content lies in %2.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: une restauration précédente ne s’est pas terminée et a été laissée en l’état. Le contenu précédent du coffre-fort se trouve dans %2.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Brindle - New Version Available</source>
        <translation>Brindle – Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Brindle - Updates configuration</source>
        <translation>Brindle – Configuration des mises à jour</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher des mises à jour maintenant</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>À quelle fréquence voulez-vous rechercher des mises à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Une fois par mois</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Recherche de mises à jour... Veuillez patienter</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> – Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Merci d&apos;utiliser %1
Vous utilisez %1 %2. Aucune mise à jour n&apos;est disponible pour le moment.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The check for updates failed:
%1</source>
        <translation>La recherche de mises à jour a échoué&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The online update service is not set up in this build of Lockora.</source>
        <translation>Le service de mise à jour en ligne n&apos;est pas configuré dans cette version de Lockora.</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The folder %1 is not empty. Nothing was unpacked.</source>
        <translation>Le dossier %1 n&apos;est pas vide. Rien n&apos;a été décompressé.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked:
%2</source>
        <translation>Le package %1 n&apos;a pas pu être décompressé&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Binfile was unpacked to %1</source>
        <translation>Le fichier programme a été décompressé dans %1</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Recherche de mises à jour... Veuillez patienter</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> – Nouvelle version disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> – Configuration des mises à jour</translation>
    </message>
    <message>
        <source>The update setting could not be saved in %1.</source>
        <translation>Le paramètre de mise à jour n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Téléchargement de la mise à jour...              </translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>La mise à jour de l&apos;application a échoué.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Échec de la vérification de la signature du téléchargement.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L&apos;application va maintenant installer la mise à jour et redémarrer.</translation>
    </message>
    <message>
        <source>The update could not be started:
%1</source>
        <translation>La mise à jour n&apos;a pas pu être lancée&#xa0;:
%1</translation>
    </message>
    <message>
        <source>An interrupted update could not be finished: %1</source>
        <translation>Impossible de terminer une mise à jour interrompue : %1</translation>
    </message>
    <message>
        <source>The update to version %1 was not installed: %2</source>
        <translation>La mise à jour vers la version %1 n&apos;a pas été installée : %2</translation>
    </message>
    <message>
        <source>An interrupted update to version %1 was finished.</source>
        <translation>Une mise à jour interrompue vers la version %1 a été terminée.</translation>
    </message>
    <message>
        <source>Start %1 again to use the new version.</source>
        <translation>Redémarrez %1 pour utiliser la nouvelle version.</translation>
    </message>
    <message>
        <source>%1 was updated to version %2.</source>
        <translation>%1 a été mis à jour vers la version %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was installed, but the program on the drive reports version %2.</source>
        <translation>La mise à jour vers la version %1 a été installée, mais le programme sur le lecteur indique la version %2.</translation>
    </message>
    <message>
        <source>The update to version %1 was interrupted and not installed.</source>
        <translation>La mise à jour vers la version %1 a été interrompue et n&apos;a pas été installée.</translation>
    </message>
    <message>
        <source>%1 cannot be updated on this drive: the drive cannot be written (it may be write-protected or mounted read-only).</source>
        <translation>%1 ne peut pas être mis à jour sur ce lecteur : impossible d&apos;écrire sur le lecteur (il est peut-être protégé en écriture ou monté en lecture seule).</translation>
    </message>
    <message>
        <source>the running program did not end</source>
        <translation>le programme en cours d&apos;exécution ne s&apos;est pas arrêté</translation>
    </message>
    <message>
        <source>the update package could not be read</source>
        <translation>impossible de lire le paquet de mise à jour</translation>
    </message>
    <message>
        <source>the update package is damaged or incomplete</source>
        <translation>le paquet de mise à jour est endommagé ou incomplet</translation>
    </message>
    <message>
        <source>the update package would replace files that are not part of the program</source>
        <translation>le paquet de mise à jour remplacerait des fichiers qui ne font pas partie du programme</translation>
    </message>
    <message>
        <source>a file of the program on the drive is not a plain file</source>
        <translation>un fichier du programme sur le lecteur n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the drive could not be written</source>
        <translation>impossible d&apos;écrire sur le lecteur</translation>
    </message>
    <message>
        <source>the update was interrupted</source>
        <translation>la mise à jour a été interrompue</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>la raison est inconnue</translation>
    </message>
    <message>
        <source>What came of the last update could not be read. %1 on this drive is version %2.</source>
        <translation>Le résultat de la dernière mise à jour n&apos;a pas pu être lu. %1 sur ce lecteur est en version %2.</translation>
    </message>
    <message>
        <source>the drive is full</source>
        <translation>le lecteur est plein</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>The update address %1 is not an https address of a file.</source>
        <translation>L&apos;adresse de mise à jour %1 n&apos;est pas une adresse https de fichier.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not private.</source>
        <translation>Le dossier temporaire %1 n&apos;est pas privé.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The download was redirected to %1, which is refused.</source>
        <translation>Le téléchargement a été redirigé vers %1, ce qui est refusé.</translation>
    </message>
    <message>
        <source>Cannot make %1 executable.</source>
        <translation>Impossible de rendre %1 exécutable.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>Impossible de lancer %1.</translation>
    </message>
    <message>
        <source>The download is larger than %1 MiB and was stopped.</source>
        <translation>Le téléchargement dépasse %1&#xa0;Mio et a été interrompu.</translation>
    </message>
    <message>
        <source>The update package does not name its version.</source>
        <translation>Le package de mise à jour n&apos;indique pas sa version.</translation>
    </message>
    <message>
        <source>The update package is version %1, not the offered version %2.</source>
        <translation>Le package de mise à jour est en version %1, et non dans la version proposée %2.</translation>
    </message>
    <message>
        <source>The update package (version %1) is not newer than this program (version %2).</source>
        <translation>Le package de mise à jour (version %1) n&apos;est pas plus récent que ce programme (version %2).</translation>
    </message>
    <message>
        <source>The update package has no signature file: %1</source>
        <translation>Le paquet de mise à jour n&apos;a pas de fichier de signature : %1</translation>
    </message>
    <message>
        <source>The update package could not be unpacked: %1</source>
        <translation>Impossible de décompresser le paquet de mise à jour : %1</translation>
    </message>
    <message>
        <source>The file %1 in the update package is not signed with the key this program trusts.</source>
        <translation>Le fichier %1 du paquet de mise à jour n&apos;est pas signé avec la clé à laquelle ce programme fait confiance.</translation>
    </message>
    <message>
        <source>This build of Lockora has no key to check update packages with.</source>
        <translation>Cette version de Lockora n&apos;a aucune clé pour vérifier les paquets de mise à jour.</translation>
    </message>
    <message>
        <source>The update package has no signature file.</source>
        <translation>Le paquet de mise à jour n&apos;a pas de fichier de signature.</translation>
    </message>
    <message>
        <source>The signature file of the update package holds no signature.</source>
        <translation>Le fichier de signature du paquet de mise à jour ne contient aucune signature.</translation>
    </message>
    <message>
        <source>The update package is incomplete: it ends inside a record.</source>
        <translation>Le paquet de mise à jour est incomplet : il se termine au milieu d&apos;un enregistrement.</translation>
    </message>
    <message>
        <source>The update package is not signed with the key this program trusts, or it was changed.</source>
        <translation>Le paquet de mise à jour n&apos;est pas signé avec la clé à laquelle ce programme fait confiance, ou il a été modifié.</translation>
    </message>
    <message>
        <source>The update package could not be read to check its signature.</source>
        <translation>Impossible de lire le paquet de mise à jour pour vérifier sa signature.</translation>
    </message>
    <message>
        <source>The update package could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le paquet de mise à jour.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Impossible de décompresser le paquet de mise à jour.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Lancer maintenant la synchronisation des fichiers.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>%n fichier à synchroniser.</numerusform>
            <numerusform>%n fichiers à synchroniser.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Sélectionnez un dossier cible&#xa0;:</translation>
    </message>
</context>
<context>
    <name>VEKCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en lecture
Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en écriture
Erreur&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>VEKException</name>
    <message>
        <source>No error.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Erreur générale.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The filename contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Le nom de fichier contient des caractères qui ne sont pas autorisés sur toutes les plateformes et ne peut pas être copié.</translation>
    </message>
    <message>
        <source>File already exists.</source>
        <translation>Le fichier existe déjà.</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossible de chiffrer le fichier sélectionné. Cela peut être dû à une restriction du système de fichiers de la clé USB, ou le lecteur est plein.</translation>
    </message>
    <message>
        <source>Unable to copy the file.</source>
        <translation>Impossible de copier le fichier.</translation>
    </message>
    <message>
        <source>The item was not found.</source>
        <translation>L&apos;élément est introuvable.</translation>
    </message>
    <message>
        <source>Destination directory does not exist.</source>
        <translation>Le répertoire de destination n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Invalid pointer.</source>
        <translation>Pointeur non valide.</translation>
    </message>
    <message>
        <source>Vault is write protected.</source>
        <translation>Le coffre-fort est protégé en écriture.</translation>
    </message>
    <message>
        <source>Wrong key.</source>
        <translation>Clé incorrecte.</translation>
    </message>
    <message>
        <source>Item is locked by another thread.</source>
        <translation>L&apos;élément est verrouillé par un autre thread.</translation>
    </message>
    <message>
        <source>Cannot write data to disk.</source>
        <translation>Impossible d&apos;écrire les données sur le disque.</translation>
    </message>
    <message>
        <source>Cannot read data from disk.</source>
        <translation>Impossible de lire les données sur le disque.</translation>
    </message>
    <message>
        <source>Action cancelled.</source>
        <translation>Action annulée.</translation>
    </message>
    <message>
        <source>Vault not found.</source>
        <translation>Coffre-fort introuvable.</translation>
    </message>
    <message>
        <source>Encryption error.</source>
        <translation>Erreur de chiffrement.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>The file changed while it was being added.</source>
        <translation>Le fichier a été modifié pendant son ajout.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: %2 are free.</source>
        <translation>Le lecteur de %1 est plein&#xa0;: il reste %2 d&apos;espace libre.</translation>
    </message>
    <message>
        <source>The drive of %1 is full.</source>
        <translation>Le lecteur de %1 est plein.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.</source>
        <translation>Le lecteur de %1 est plein&#xa0;: cette opération nécessite au moins %2 d&apos;espace libre sur ce lecteur, et il en reste %3.</translation>
    </message>
    <message>
        <source>The drive of %1 is full: this needs at least %2 of free space there.</source>
        <translation>Le lecteur de %1 est plein&#xa0;: cette opération nécessite au moins %2 d&apos;espace libre sur ce lecteur.</translation>
    </message>
    <message>
        <source>The file system of the target drive cannot hold a file this large (4 GiB or more).</source>
        <translation>Le système de fichiers du lecteur de destination ne peut pas contenir un fichier aussi volumineux (4 Gio ou plus).</translation>
    </message>
</context>
<context>
    <name>VEKFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Le fichier [%1] n&apos;est pas valide et ne peut être ni ouvert ni déchiffré. Il est endommagé, a été falsifié ou appartient à une autre licence.
Vous pouvez supprimer la référence au fichier, ou vérifier que le lecteur est connecté et réessayer.</translation>
    </message>
    <message>
        <source>cannot open file %1</source>
        <translation>impossible d&apos;ouvrir le fichier %1</translation>
    </message>
</context>
<context>
    <name>VEKItemContainer</name>
    <message numerus="yes">
        <source>Folders cannot be nested more than %n levels deep.</source>
        <translation>
            <numerusform>Les dossiers ne peuvent pas être imbriqués sur plus de %n niveau.</numerusform>
            <numerusform>Les dossiers ne peuvent pas être imbriqués sur plus de %n niveaux.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating folder info</source>
        <translation>Mise à jour des informations du dossier</translation>
    </message>
</context>
<context>
    <name>VEKProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Temps restant estimé&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VEKSync</name>
    <message>
        <source>Synchronization stopped: %1</source>
        <translation>Synchronisation arrêtée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Synchronization cancelled.</source>
        <translation>Synchronisation annulée.</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>Le coffre-fort n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers.</source>
        <translation>Impossible de lire la liste des partenaires de synchronisation.</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Aucun partenaire de synchronisation défini.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>No synchronization peers of this computer.</source>
        <translation>Aucun partenaire de synchronisation pour cet ordinateur.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read.</source>
        <translation>Impossible de lire le dossier du coffre-fort %1.</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Démarrage de la synchronisation sur %1&#xa0;: %2 vers %3</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Impossible de lire le fichier d&apos;état de synchronisation</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Échec de la synchronisation&#xa0;: le partenaire n&apos;existe pas</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 ignoré&#xa0;: ni fichier ni dossier</translation>
    </message>
    <message>
        <source>Skipped %1: another item differs from it in letter case only</source>
        <translation>%1 ignoré&#xa0;: un autre élément n&apos;en diffère que par la casse</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Failed to create the folder %1 in the vault</source>
        <translation>Impossible de créer le dossier %1 dans le coffre-fort</translation>
    </message>
    <message>
        <source>Skipped %1: the place on the computer is not a plain folder</source>
        <translation>%1 ignoré&#xa0;: l&apos;emplacement sur l&apos;ordinateur n&apos;est pas un dossier ordinaire</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Copie de %1 du coffre-fort vers le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 to the computer: %2</source>
        <translation>Impossible de copier %1 sur l&apos;ordinateur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Copie de %1 du disque vers le coffre-fort&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to copy %1 into the vault: %2</source>
        <translation>Impossible de copier %1 dans le coffre-fort&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to save the vault&apos;s index (error %1)</source>
        <translation>Impossible d&apos;enregistrer l&apos;index du coffre-fort (erreur %1)</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;état de synchronisation</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Démarrage de l&apos;analyse sur %1&#xa0;: %2 vers %3</translation>
    </message>
    <message>
        <source>%1 changed during the synchronization; it is left for the next run</source>
        <translation>%1 a été modifié pendant la synchronisation&#xa0;; il est laissé pour la prochaine exécution</translation>
    </message>
    <message>
        <source>Sync failed: the folder %1 cannot be read (%2)</source>
        <translation>Échec de la synchronisation&#xa0;: impossible de lire le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>Sync failed: %1 is where another drive is mounted</source>
        <translation>Échec de la synchronisation&#xa0;: un autre lecteur est monté sur %1</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with the vault %2 already.</source>
        <translation>Le dossier %1 est déjà synchronisé avec le coffre-fort %2.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in %2, which is synchronized with the vault %3 already.</source>
        <translation>Le dossier %1 contient %2 ou se trouve à l&apos;intérieur de celui-ci&#xa0;; or ce dernier est déjà synchronisé avec le coffre-fort %3.</translation>
    </message>
</context>
<context>
    <name>VEKSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progression de la synchronisation&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> – Synchronisation</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Synchronisation du coffre-fort %1 sur %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Aucun élément n&apos;a été synchronisé</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>La synchronisation s&apos;est terminée correctement.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>La réparation s&apos;est terminée correctement.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> – Confirmation de la suppression de fichier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ne pas supprimer</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mémoriser mon choix et ne plus demander</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer in the vault</source>
        <translation>%1 ignoré&#xa0;: il ne se trouve plus dans le coffre-fort</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 ignoré&#xa0;: %2</translation>
    </message>
    <message>
        <source>Kept folder %1 in the vault: it is not empty</source>
        <translation>Dossier %1 conservé dans le coffre-fort&#xa0;: il n&apos;est pas vide</translation>
    </message>
    <message>
        <source>Delete from vault %1</source>
        <translation>Supprimer du coffre-fort&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the vault</source>
        <translation>Impossible de supprimer %1 du coffre-fort</translation>
    </message>
    <message>
        <source>Don&apos;t delete from vault %1</source>
        <translation>Ne pas supprimer du coffre-fort&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped %1: it is no longer on the computer</source>
        <translation>%1 ignoré&#xa0;: il ne se trouve plus sur l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Skipped %1: not a file or folder</source>
        <translation>%1 ignoré&#xa0;: ni fichier ni dossier</translation>
    </message>
    <message>
        <source>Kept folder %1 on the computer: it is not empty</source>
        <translation>Dossier %1 conservé sur l&apos;ordinateur&#xa0;: il n&apos;est pas vide</translation>
    </message>
    <message>
        <source>Delete from disk %1</source>
        <translation>Supprimer du disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to delete %1 from the computer</source>
        <translation>Impossible de supprimer %1 de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Don&apos;t delete from disk %1</source>
        <translation>Ne pas supprimer du disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The synchronization did not complete. The progress log shows why.</source>
        <translation>La synchronisation ne s&apos;est pas terminée. Le journal de progression en indique la raison.</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>Le dossier ci-dessous sera définitivement supprimé du coffre-fort. Voulez-vous continuer&#xa0;?
Si vous continuez, vous ne pourrez pas récupérer ce dossier.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the vault. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Le fichier ci-dessous sera définitivement supprimé du coffre-fort. Voulez-vous continuer&#xa0;?
Si vous continuez, vous ne pourrez pas récupérer ce fichier.

 %1</translation>
    </message>
    <message>
        <source>The folder listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this folder if you continue.

 %1</source>
        <translation>Le dossier ci-dessous sera définitivement supprimé de l&apos;ordinateur. Voulez-vous continuer&#xa0;?
Si vous continuez, vous ne pourrez pas récupérer ce dossier.

 %1</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted from the computer. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Le fichier ci-dessous sera définitivement supprimé de l&apos;ordinateur. Voulez-vous continuer&#xa0;?
Si vous continuez, vous ne pourrez pas récupérer ce fichier.

 %1</translation>
    </message>
    <message>
        <source>Synchronization cancelled: the remaining deletions were not made.</source>
        <translation>Synchronisation annulée&#xa0;: les suppressions restantes n&apos;ont pas été effectuées.</translation>
    </message>
    <message>
        <source>Repair completed.</source>
        <translation>La réparation est terminée.</translation>
    </message>
</context>
<context>
    <name>VEKVaultRepair</name>
    <message>
        <source>Start repair index file</source>
        <translation>Démarrage de la réparation du fichier d&apos;index</translation>
    </message>
    <message>
        <source>The vault is not open.</source>
        <translation>Le coffre-fort n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>One item was removed from the vault because its data file was missing:</source>
        <translation>Un élément a été retiré du coffre-fort, car son fichier de données était manquant&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed from the vault because their data files were missing:</source>
        <translation>
            <numerusform>%n élément a été retiré du coffre-fort, car son fichier de données était manquant&#xa0;:</numerusform>
            <numerusform>%n éléments ont été retirés du coffre-fort, car leurs fichiers de données étaient manquants&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1: its data file is missing</source>
        <translation>Retrait de %1&#xa0;: son fichier de données est manquant</translation>
    </message>
</context>
<context>
    <name>VaultRefreshController</name>
    <message>
        <source>Storing the opened files in their vaults...</source>
        <translation>Enregistrement des fichiers ouverts dans leurs coffres-forts...</translation>
    </message>
    <message>
        <source>The vault “%1” stays open: an opened file is still being stored in it.</source>
        <translation>Le coffre-fort «&#xa0;%1&#xa0;» reste ouvert&#xa0;: un fichier ouvert est encore en cours d&apos;enregistrement dans celui-ci.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 ne peut pas continuer, car la clé USB utilisée a été retirée. Cliquez sur OK pour quitter %1</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>La copie a été annulée.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault was cut short. It is undone the next time the vaults are unlocked: lock them, unlock them and restore again. The vault&apos;s earlier content lies in %1.</source>
        <translation>Une restauration précédente de ce coffre-fort a été interrompue. Elle sera annulée au prochain déverrouillage des coffres-forts&#xa0;: verrouillez-les, déverrouillez-les puis relancez la restauration. Le contenu précédent du coffre-fort se trouve dans %1.</translation>
    </message>
    <message>
        <source>An earlier restore of this vault did not finish, and its folders are left as they are. The vault&apos;s earlier content lies in %1.</source>
        <translation>Une restauration précédente de ce coffre-fort ne s&apos;est pas terminée, et ses dossiers ont été laissés en l&apos;état. Le contenu précédent du coffre-fort se trouve dans %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The restore cannot be prepared beside %1.</source>
        <translation>Impossible de préparer la restauration à côté de %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>There is not enough free space to restore this backup: %1 are needed, %2 are free.</source>
        <translation>Espace libre insuffisant pour restaurer cette sauvegarde&#xa0;: %1 nécessaires, %2 disponibles.</translation>
    </message>
    <message>
        <source>The key file of the restored vault cannot be written.</source>
        <translation>Impossible d&apos;écrire le fichier de clé du coffre-fort restauré.</translation>
    </message>
    <message>
        <source>The vault index of this backup cannot be opened with its key.</source>
        <translation>Impossible d&apos;ouvrir l&apos;index du coffre-fort de cette sauvegarde avec sa clé.</translation>
    </message>
    <message>
        <source>The restored vault cannot be written to disk.</source>
        <translation>Impossible d&apos;écrire le coffre-fort restauré sur le disque.</translation>
    </message>
    <message>
        <source>The restored copy of the vault is not ready.</source>
        <translation>La copie restaurée du coffre-fort n&apos;est pas prête.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced.</source>
        <translation>Impossible de remplacer le dossier du coffre-fort %1.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: %2</source>
        <translation>Impossible de remettre en place le dossier du coffre-fort %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be replaced: %2</source>
        <translation>Impossible de remplacer le dossier du coffre-fort %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: its restore record is gone.</source>
        <translation>Impossible de remettre en place le dossier du coffre-fort %1&#xa0;: son enregistrement de restauration a disparu.</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be put back: another restore of it has begun since.</source>
        <translation>Impossible de remettre en place le dossier du coffre-fort %1&#xa0;: une autre restauration de celui-ci a commencé entre-temps.</translation>
    </message>
    <message>
        <source>The restored vault is not in place.</source>
        <translation>Le coffre-fort restauré n&apos;est pas en place.</translation>
    </message>
    <message>
        <source>The restore of %1 cannot be recorded.</source>
        <translation>Impossible d&apos;enregistrer la restauration de %1.</translation>
    </message>
</context>
<context>
    <name>VekFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Chemin d&apos;accès complet&#xa0;:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>VekVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Définir le mot de passe du coffre-fort</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Réparer le coffre-fort</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type de chiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total&#xa0;:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Chemin d&apos;accès physique complet&#xa0;:</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Version du coffre-fort&#xa0;:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Partenaires de synchronisation&#xa0;:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Dossier local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Dossier du coffre-fort</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in the program&apos;s settings folder and cannot be synchronized.</source>
        <translation>Le dossier %1 contient le dossier de paramètres du programme ou s&apos;y trouve, et ne peut pas être synchronisé.</translation>
    </message>
    <message>
        <source>The folder %1 holds or lies in a vault and cannot be synchronized.</source>
        <translation>Le dossier %1 contient un coffre-fort ou se trouve dans un coffre-fort, et ne peut pas être synchronisé.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Choisissez un dossier avec lequel synchroniser&#xa0;:</translation>
    </message>
    <message>
        <source>The folder %1 is synchronized with this vault already.</source>
        <translation>Le dossier %1 est déjà synchronisé avec ce coffre-fort.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Impossible d&apos;ajouter le partenaire de synchronisation&#xa0;: la liste des partenaires du coffre-fort ne peut pas être %1.</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lue</translation>
    </message>
    <message>
        <source>written</source>
        <translation>écrite</translation>
    </message>
    <message>
        <source>This synchronization peer is no longer in the vault&apos;s list.</source>
        <translation>Ce partenaire de synchronisation ne figure plus dans la liste du coffre-fort.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed: the vault&apos;s list of peers cannot be %1.</source>
        <translation>Impossible de supprimer le partenaire de synchronisation&#xa0;: la liste des partenaires du coffre-fort ne peut pas être %1.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Entrez un nouveau mot de passe pour chiffrer la clé&#xa0;:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer en entrant un mot de passe</translation>
    </message>
    <message>
        <source>The vault&apos;s password could not be stored: %1</source>
        <translation>Le mot de passe du coffre-fort n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Voulez-vous mettre à niveau le coffre-fort vers la version la plus récente&#xa0;?</translation>
    </message>
    <message>
        <source>The vault was not upgraded: the folder %1 cannot be read.</source>
        <translation>Le coffre-fort n&apos;a pas été mis à niveau&#xa0;: impossible de lire le dossier %1.</translation>
    </message>
    <message>
        <source>The vault was not upgraded: %1</source>
        <translation>Le coffre-fort n&apos;a pas été mis à niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progression de la réparation</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>impossible de lire le dossier %1</translation>
    </message>
    <message>
        <source>The vault was not repaired: %1</source>
        <translation>Le coffre-fort n&apos;a pas été réparé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Storing the vault&apos;s password</source>
        <translation>Enregistrement du mot de passe du coffre-fort</translation>
    </message>
    <message>
        <source>Upgrading the vault</source>
        <translation>Mise à niveau du coffre-fort</translation>
    </message>
    <message>
        <source>Repairing the vault</source>
        <translation>Réparation du coffre-fort</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has made no progress for some time; its drive may not be answering. It was told to stop and ends once the drive answers; you will be told how it ended.</source>
        <translation>La réparation du coffre-fort «&#xa0;%1&#xa0;» n&apos;avance plus depuis un moment&#xa0;; le lecteur ne répond peut-être pas. Elle a reçu l&apos;ordre de s&apos;arrêter et se terminera dès que le lecteur répondra&#xa0;; vous serez informé de son résultat.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” has finished.</source>
        <translation>La réparation du coffre-fort «&#xa0;%1&#xa0;» est terminée.</translation>
    </message>
    <message>
        <source>The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the vault again to finish it.</source>
        <translation>La réparation du coffre-fort «&#xa0;%1&#xa0;» s&apos;est arrêtée avant la fin&#xa0;; ce qu&apos;elle avait déjà fait est enregistré. Réparez de nouveau le coffre-fort pour la terminer.</translation>
    </message>
    <message>
        <source>Adding the synchronization peer</source>
        <translation>Ajout du partenaire de synchronisation</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Qarro Charger</source>
        <translation>Qarro Charger</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Connexion de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Entrez votre adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Entrez votre mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Pour réinitialiser votre mot de passe, cliquez sur le lien ci-dessous</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Votre mot de passe ou votre adresse e-mail est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>Votre mot de passe ou votre adresse e-mail est vide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>Le service de connexion cloud est inaccessible. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Nombre maximal de tentatives dépassé. Veuillez patienter 1 minute avant de réessayer.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>Votre mot de passe ou votre adresse e-mail est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not set up in this build of Lockora.</source>
        <translation>Le service de connexion cloud n&apos;est pas configuré dans cette version de Lockora.</translation>
    </message>
</context>
<context>
    <name>VeltaroLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Code de réponse incorrect.</translation>
    </message>
</context>
<context>
    <name>VeltaroRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Welcome to Lockora!</source>
        <translation>Bienvenue dans Lockora&#xa0;!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Grâce à ce produit, vous pouvez protéger vos documents, photos et autres fichiers précieux par mot de passe&#xa0;! Vous pouvez également sauvegarder vos données avec l&apos;utilitaire de sauvegarde inclus.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>veltaro_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Veuillez lire attentivement le contrat de licence suivant</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement</source>
        <translation>J&apos;ai lu et j&apos;accepte le contrat de licence</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>J&apos;ai lu et j&apos;accepte le contrat de licence et la </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>déclaration de confidentialité</translation>
    </message>
</context>
<context>
    <name>veltaro_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protection des données</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 façons de protéger vos fichiers</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Faites glisser des fichiers sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copiez et collez des fichiers sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Cliquez sur le bouton «&#xa0;Ajouter des fichiers&#xa0;» pour rechercher et ajouter des fichiers</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilisez «&#xa0;Sauvegarder les données&#xa0;» pour protéger vos données contre la perte</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
</TS>
