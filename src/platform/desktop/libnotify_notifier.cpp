/*
 * Shows one desktop notice and, if the service supports actions, waits in a GLib main loop for the
 * player's choice. Show blocks during that wait, which ends when Play is chosen, the notice closes
 * or the time limit fires. The three callbacks share the Watch on Show's stack, and each quits its
 * loop.
 */
#include "platform/desktop/libnotify_notifier.h"

#include <libnotify/notify.h>

#include <algorithm>

#include "engine/debugger.h"
#include "platform/desktop/xdg_url_opener.h"

namespace Lumora {
namespace {

constexpr char kAppName[] = "Lumora";
constexpr char kIcon[] = "dialog-information";

// Both pointers are borrowed: Show releases the loop, and the notifier owns the command.
struct Watch {
  GMainLoop* loop = nullptr;
  const std::vector<std::string>* playCommand = nullptr;
};

void OnPlay(NotifyNotification*, char*, gpointer data) {
  auto* watch = static_cast<Watch*>(data);
  if (!XdgUrlOpener::SpawnDetached(*watch->playCommand)) Debugger::Log("Notifications: the game did not start");
  // Quits even if the game did not start, so that Show returns.
  g_main_loop_quit(watch->loop);
}

void OnClosed(NotifyNotification*, gpointer data) { g_main_loop_quit(static_cast<Watch*>(data)->loop); }

gboolean OnTimeout(gpointer data) {
  g_main_loop_quit(static_cast<Watch*>(data)->loop);
  return G_SOURCE_REMOVE;
}

bool ServerTakesActions() {
  GList* caps = notify_get_server_caps();
  bool actions = false;
  for (GList* c = caps; c; c = c->next) actions = actions || g_strcmp0(static_cast<char*>(c->data), "actions") == 0;
  // The caller owns the list and its strings, so both are freed.
  g_list_free_full(caps, g_free);
  return actions;
}

}  // namespace

LibnotifyNotifier::~LibnotifyNotifier() {
  if (initialised_) notify_uninit();
}

bool LibnotifyNotifier::Show(const ScheduledNotification& notice) {
  // A failed start is tried again at the next Show.
  if (!initialised_) initialised_ = notify_init(kAppName);
  if (!initialised_) {
    Debugger::Log("Notifications: no desktop notification service");
    return false;
  }
  NotifyNotification* notification = notify_notification_new(notice.title.c_str(), notice.text.c_str(), kIcon);
  // The game's blue, for desktops that tint by the hint.
  notify_notification_set_hint_string(notification, "x-lumora-color", "#0099ff");
  // A null context means the default one, which the timeout below also attaches to.
  Watch watch{g_main_loop_new(nullptr, false), &playCommand_};
  const bool actions = !playCommand_.empty() && ServerTakesActions();
  if (actions) {
    // Action and signal are connected before the notice is shown, so an early answer is not
    // missed.
    notify_notification_add_action(notification, "default", "Play", OnPlay, &watch, nullptr);
    g_signal_connect(notification, "closed", G_CALLBACK(OnClosed), &watch);
  }
  GError* error = nullptr;
  const bool shown = notify_notification_show(notification, &error);
  if (!shown) {
    Debugger::Log(std::string("Notifications: not shown: ") + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
  } else if (actions) {
    g_timeout_add_seconds(WAIT_FOR_ACTION_SECONDS, OnTimeout, &watch);
    g_main_loop_run(watch.loop);
  }
  g_main_loop_unref(watch.loop);
  g_object_unref(notification);
  // Tells only whether the notice was shown, not what the player chose.
  return shown;
}

}  // namespace Lumora
