/*
 * Runs the form where a player chooses a folder or a server for the cloud copy of their progress.
 * OnStart wires the controls once, and Show fills them from the stored choice. SaveButton reads
 * the form, checks it, stores it, installs the provider built from the stored settings and then
 * signs in, stopping with a message at the first step that fails. OffButton stores an empty
 * choice, removes the provider and shows the form afresh. Messages go through Tell, which picks
 * the player's language.
 */
#include "game/menus/cloud_setup.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/services/social_services.h"
#include "game/services/sound_manager.h"
#include "game/state/image_info_manager.h"

namespace pixeltale {

namespace {

const LocalizedText kNoFolder{
    .en = "Type the path of the folder.",
    .fr = "Saisissez le chemin du dossier.",
    .de = "Gib den Pfad des Ordners ein.",
    .ja = "フォルダーのパスを入力してください。",
    .ko = "폴더 경로를 입력해 주세요.",
    .ru = "Введите путь к папке.",
    .es = "Escribe la ruta de la carpeta.",
};
const LocalizedText kFolderMissing{
    .en = "There is no such folder on this device.",
    .fr = "Ce dossier n'existe pas sur cet appareil.",
    .de = "Diesen Ordner gibt es auf diesem Gerät nicht.",
    .ja = "そのフォルダーはこの端末にありません。",
    .ko = "이 기기에 그런 폴더가 없어요.",
    .ru = "На этом устройстве нет такой папки.",
    .es = "Esa carpeta no existe en este dispositivo.",
};
const LocalizedText kNotWebAddress{
    .en = "The address must begin with http:// or https://.",
    .fr = "L'adresse doit commencer par http:// ou https://.",
    .de = "Die Adresse muss mit http:// oder https:// beginnen.",
    .ja = "アドレスは http:// か https:// ではじめてください。",
    .ko = "주소는 http:// 또는 https://로 시작해야 해요.",
    .ru = "Адрес должен начинаться с http:// или https://.",
    .es = "La dirección debe empezar por http:// o https://.",
};
const LocalizedText kNoUser{
    .en = "Type your user name.",
    .fr = "Saisissez votre nom d'utilisateur.",
    .de = "Gib deinen Benutzernamen ein.",
    .ja = "ユーザー名を入力してください。",
    .ko = "사용자 이름을 입력해 주세요.",
    .ru = "Введите имя пользователя.",
    .es = "Escribe tu nombre de usuario.",
};
const LocalizedText kNoPassword{
    .en = "Type your password.",
    .fr = "Saisissez votre mot de passe.",
    .de = "Gib dein Passwort ein.",
    .ja = "パスワードを入力してください。",
    .ko = "비밀번호를 입력해 주세요.",
    .ru = "Введите пароль.",
    .es = "Escribe tu contraseña.",
};
const LocalizedText kSigningIn{
    .en = "Signing in…",
    .fr = "Connexion…",
    .de = "Anmeldung läuft…",
    .ja = "サインイン中…",
    .ko = "로그인하는 중…",
    .ru = "Вход…",
    .es = "Iniciando sesión…",
};
const LocalizedText kSignInFailed{
    .en = "Could not sign in. Check the settings and try again.",
    .fr = "Connexion impossible. Vérifiez les réglages et réessayez.",
    .de = "Anmeldung fehlgeschlagen. Prüfe die Angaben und versuche es erneut.",
    .ja = "サインインできませんでした。設定を確かめてもう一度どうぞ。",
    .ko = "로그인하지 못했어요. 설정을 확인하고 다시 시도해 주세요.",
    .ru = "Не удалось войти. Проверьте настройки и попробуйте снова.",
    .es = "No se pudo iniciar sesión. Revisa los datos e inténtalo de nuevo.",
};
const LocalizedText kNotStored{
    .en = "The settings could not be saved on this device.",
    .fr = "Les réglages n'ont pas pu être enregistrés.",
    .de = "Die Einstellungen konnten nicht gespeichert werden.",
    .ja = "設定を保存できませんでした。",
    .ko = "설정을 저장하지 못했어요.",
    .ru = "Не удалось сохранить настройки.",
    .es = "No se pudieron guardar los ajustes.",
};
const LocalizedText kTurnedOff{
    .en = "Cloud copy off. Your progress stays on this device.",
    .fr = "Copie en ligne désactivée. Votre progression reste sur cet appareil.",
    .de = "Cloud-Kopie aus. Dein Fortschritt bleibt auf diesem Gerät.",
    .ja = "クラウドコピーをオフにしました。進行状況はこの端末に残ります。",
    .ko = "클라우드 사본을 껐어요. 진행 상황은 이 기기에 남아요.",
    .ru = "Облачная копия выключена. Прогресс остаётся на устройстве.",
    .es = "Copia en la nube desactivada. Tu progreso se queda en este dispositivo.",
};
// Shown while no place is set yet, to whoever came here to sign in.
const LocalizedText kChooseToSignIn{
    .en = "Choose where to keep your progress, then press Save to sign in.",
    .fr = "Choisissez où garder votre progression, puis appuyez sur Enregistrer pour vous connecter.",
    .de = "Wähle, wo dein Fortschritt liegen soll, und tippe auf Speichern, um dich anzumelden.",
    .ja = "進行状況の置き場所を選んで、\n「保存」を押すとサインインします。",
    .ko = "진행 상황을 보관할 곳을 고르고 저장을 누르면 로그인해요.",
    .ru = "Выберите, где хранить прогресс, и нажмите «Сохранить», чтобы войти.",
    .es = "Elige dónde guardar tu progreso y pulsa Guardar para iniciar sesión.",
};
// Passed to Tell to clear the status line, and the answer for a choice without a problem.
const LocalizedText kNothing{};

void PlayButton() { SoundManager::Instance().PlaySFX("Button", false, 0); }

}  // namespace

// Returns a reference to a constant of this source, so it stays valid after the call.
const LocalizedText& CloudProblemText(CloudChoiceProblem problem) {
  switch (problem) {
    case CloudChoiceProblem::NoFolder: return kNoFolder;
    case CloudChoiceProblem::FolderMissing: return kFolderMissing;
    case CloudChoiceProblem::NotWebAddress: return kNotWebAddress;
    case CloudChoiceProblem::NoUser: return kNoUser;
    case CloudChoiceProblem::NoPassword: return kNoPassword;
    // None is listed instead of a default, so compilers that check enum switches can point out a
    // newly added problem that has no text.
    case CloudChoiceProblem::None: break;
  }
  return kNothing;
}

void CloudSetup::OnStart() {
  // A second run would add the listeners again, and one press would then save twice.
  if (bBound) return;
  bBound = true;
  // Listeners hold a handle and test it, since a control could still call them after this
  // component is gone.
  engine::Handle<CloudSetup> self(this);
  auto place = [self](engine::Toggle* toggle, CloudChoice::Place chosen) {
    if (!toggle) return;
    toggle->onValueChanged.AddListener([self, chosen](bool bOn) {
      // Moving from one place to the other turns one toggle on and one off. Reacting only to "on"
      // gives a single click sound and a single change of rows.
      if (self && bOn) {
        PlayButton();
        self->ShowPlace(chosen);
      }
    });
  };
  place(folderToggle.Get(), CloudChoice::Place::Folder);
  place(serverToggle.Get(), CloudChoice::Place::Server);
  if (saveButton) saveButton->onClick.AddListener([self] {
      if (self) self->SaveButton();
    });
  if (offButton) offButton->onClick.AddListener([self] {
      if (self) self->OffButton();
    });
  // Return in the last box of a place saves, as the button would.
  auto submit = [self](const std::string&) {
    if (self) self->SaveButton();
  };
  if (folderField) folderField->onSubmit = submit;
  if (passwordField) passwordField->onSubmit = submit;
}

void CloudSetup::Show() {
  CloudChoice stored = StoredCloudChoice(GetWorld().GetServices().preferences);
  if (folderField) folderField->SetText(stored.folder);
  if (addressField) addressField->SetText(stored.address);
  if (userField) userField->SetText(stored.user);
  // The password is not filled in from the stored choice, so the box starts blank on each showing.
  if (passwordField) passwordField->SetText("");
  // With nothing stored yet, the form starts on the folder.
  CloudChoice::Place place = stored.place == CloudChoice::Place::None ? CloudChoice::Place::Folder : stored.place;
  // Overrides even a stored server choice where servers cannot be used; the toggle is disabled
  // below to match.
  if (!CanUseCloudServer()) place = CloudChoice::Place::Folder;
  // Setting the toggles with notification would run the listeners from OnStart and play the button
  // sound as the form opens. That is why ShowPlace is called by hand further down.
  if (folderToggle) folderToggle->SetIsOnWithoutNotify(place == CloudChoice::Place::Folder);
  if (serverToggle) {
    serverToggle->SetIsOnWithoutNotify(place == CloudChoice::Place::Server);
    serverToggle->bInteractable = CanUseCloudServer();
  }
  ShowPlace(place);
  // Follows the stored place, not the one preselected above: on a first visit the folder is
  // selected, yet there is nothing to turn off.
  if (offButton) offButton->bInteractable = stored.place != CloudChoice::Place::None;
  SetBusy(false);
  Tell(stored.place == CloudChoice::Place::None ? kChooseToSignIn : kNothing);
}

void CloudSetup::ShowPlace(CloudChoice::Place place) {
  if (folderRows) folderRows->SetActive(place == CloudChoice::Place::Folder);
  if (serverRows) serverRows->SetActive(place == CloudChoice::Place::Server);
}

// Collects the boxes of both places, including the hidden ones, and leaves it to place to say
// which count. The place is never None here: without a server toggle that is on, it is the folder.
CloudChoice CloudSetup::Entered() const {
  CloudChoice choice;
  choice.place = serverToggle && serverToggle->IsOn() ? CloudChoice::Place::Server : CloudChoice::Place::Folder;
  if (folderField) choice.folder = folderField->Text();
  if (addressField) choice.address = addressField->Text();
  if (userField) choice.user = userField->Text();
  if (passwordField) choice.password = passwordField->Text();
  return choice;
}

void CloudSetup::SaveButton() {
  PlayButton();
  // Takes the selection off the control in use, such as the text box whose Return key led here.
  engine::EventSystem::Of(GetWorld()).SetSelected(nullptr);
  CloudChoice choice = Entered();
  // A problem ends the save before anything is stored or installed, and the form keeps what was
  // typed.
  if (CloudChoiceProblem problem = CheckCloudChoice(choice); problem != CloudChoiceProblem::None) {
    Tell(CloudProblemText(problem));
    return;
  }
  auto& services = GetWorld().GetServices();
  // If storing fails, the provider in use stays in place and the password box keeps its text for
  // another try.
  if (!StoreCloudChoice(services.preferences, services.dataPath, choice)) {
    Tell(kNotStored);
    return;
  }
  // The password now lives only in its file.
  if (passwordField) passwordField->SetText("");
  // Has to follow the storing, because the provider is built from the saved settings and not from
  // the form.
  InstallSocialServices(CloudProviderFromSettings(services.preferences, services.dataPath));
  // A place is stored from here on, so it can be turned off even if the sign-in below fails.
  if (offButton) offButton->bInteractable = true;
  if (!signIn) return;
  Tell(kSigningIn);
  // Set before signIn is called, so that a callback that runs at once still leaves the button
  // enabled at the end.
  SetBusy(true);
  engine::Handle<CloudSetup> self(this);
  signIn([self](bool bSignedIn) {
    // The form may have been destroyed while the sign-in was under way.
    if (!self) return;
    self->SetBusy(false);
    // A failure only changes the message; the stored choice and the installed provider remain.
    self->Tell(bSignedIn ? kNothing : kSignInFailed);
  });
}

void CloudSetup::OffButton() {
  PlayButton();
  auto& services = GetWorld().GetServices();
  // If this fails, the installed provider and the form are left as they were.
  if (!StoreCloudChoice(services.preferences, services.dataPath, CloudChoice{})) {
    Tell(kNotStored);
    return;
  }
  InstallSocialServices(nullptr);
  Show();
  // Has to come after Show, which writes a status of its own and would replace this message.
  Tell(kTurnedOff);
  if (turnedOff) turnedOff();
}

// The language is looked up at each call, so a message already on display keeps its language until
// the next one.
void CloudSetup::Tell(const LocalizedText& text) {
  if (status) status->text = text.For(ImageInfoManager::Instance().GetLanguage());
}

void CloudSetup::SetBusy(bool bBusy) {
  if (saveButton) saveButton->bInteractable = !bBusy;
}

}  // namespace pixeltale
