// Typing in a text field sends its edit once the writer pauses: one wait per
// subject (a character's notes, one arc list), restarted by each key, and
// whatever still waits is sent when the panel goes. An edit sent at once
// (a status, a new entry) takes the place of the subject's waiting one.

import { useCallback, useEffect, useRef } from "react";
import type { DashboardMessage } from "../../../schedule";

/** How long a text edit waits after the last key before it is sent. */
export const TEXT_WAIT_MS = 600;

export type SendBy = (subject: string, message: DashboardMessage, at?: "now" | "later") => void;

export function useLaterSend(send: (m: DashboardMessage) => void): SendBy {
  const waiting = useRef(new Map<string, { timer: ReturnType<typeof setTimeout>; message: DashboardMessage }>());
  const sendRef = useRef(send);
  sendRef.current = send;
  useEffect(() => {
    const map = waiting.current;
    return () => {
      for (const { timer, message } of map.values()) {
        clearTimeout(timer);
        sendRef.current(message);
      }
      map.clear();
    };
  }, []);
  return useCallback<SendBy>((subject, message, at = "later") => {
    const map = waiting.current;
    const was = map.get(subject);
    if (was) clearTimeout(was.timer);
    map.delete(subject);
    if (at === "now") return sendRef.current(message);
    map.set(subject, {
      message,
      timer: setTimeout(() => {
        map.delete(subject);
        sendRef.current(message);
      }, TEXT_WAIT_MS),
    });
  }, []);
}
