// A column's photo, or the name's first letter: a click uploads a new main
// photo (JPEG or PNG, through the portrait helper).

import { useRef, useState } from "react";
import { chipInk } from "../../../kit/palettes";
import { portraitFromFile } from "../../portraitFromFile";
import { photoFailure, photoTypeRefusal } from "../model/photoMessages";

export interface ColumnPhotoProps {
  name: string;
  photo: string | null;
  color: string;
  onPhoto(dataUrl: string): void;
}

/** The photo button of a column head. */
export function ColumnPhoto({ name, photo, color, onPhoto }: ColumnPhotoProps) {
  const input = useRef<HTMLInputElement>(null);
  const [message, setMessage] = useState<string | null>(null);
  const take = async (file: File) => {
    const refused = photoTypeRefusal(file.type);
    if (refused) {
      setMessage(refused);
      return;
    }
    try {
      onPhoto(await portraitFromFile(file));
      setMessage(null);
    } catch (e) {
      setMessage(photoFailure(e));
    }
  };
  return (
    <>
      <button
        type="button"
        className="qm-cmm-photo"
        title="Upload character photo"
        style={photo ? undefined : { background: color, color: chipInk(color) }}
        onClick={() => input.current?.click()}
      >
        {photo ? <img src={photo} alt="" /> : name.trim().charAt(0).toUpperCase()}
      </button>
      <input
        ref={input}
        type="file"
        accept="image/jpeg,image/png"
        hidden
        onChange={(e) => {
          const file = e.currentTarget.files?.[0];
          e.currentTarget.value = "";
          if (file) void take(file);
        }}
      />
      {message && (
        <span className="qm-cmm-photo-msg" role="alert" onClick={() => setMessage(null)}>
          {message}
        </span>
      )}
    </>
  );
}
