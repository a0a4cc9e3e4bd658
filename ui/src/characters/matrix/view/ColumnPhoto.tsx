// A column's photo, or the name's first letter: a click uploads a new main
// photo (JPEG or PNG, through the portrait helper).

import { useRef, useState } from "react";
import { chipInk } from "../../../kit/palettes";
import { mainPhotoFromFile } from "../../mainPhoto";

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
    const made = await mainPhotoFromFile(file);
    if ("photo" in made) onPhoto(made.photo);
    setMessage("problem" in made ? made.problem : null);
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
