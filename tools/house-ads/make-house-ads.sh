#!/usr/bin/env bash
# Makes the house-ad material of the sample server content (assets/server/ads/): for each promoted game
# an icon (PNG), a full-screen picture (JPEG) and a short video (WebM: VP8 with a Vorbis tone), all drawn
# here from ffmpeg's generators and the DejaVu font, so nothing is taken from elsewhere.
#
# An authoring-time tool (Debian packages ffmpeg and fonts-dejavu-core); the files it writes are committed
# and the build never runs it. Keep them small: they travel in the repository and to every test machine.
#
#     tools/house-ads/make-house-ads.sh [OUT_DIR]      (default assets/server/ads)
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-assets/server/ads}"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
ffmpeg=(ffmpeg -hide_banner -loglevel error -y)

# make_game ID "TITLE" "TAGLINE" FROM_COLOUR TO_COLOUR TONE_HZ
make_game() {
  local id=$1 title=$2 tagline=$3 from=$4 to=$5 tone=$6
  local dir="$out/$id"
  mkdir -p "$dir"
  local text="fontfile=$font:fontcolor=white:borderw=3:bordercolor=black@0.6"

  "${ffmpeg[@]}" -f lavfi -i "gradients=s=256x256:c0=$from:c1=$to:x0=0:y0=0:x1=256:y1=256:d=1" \
    -vf "drawbox=x=16:y=16:w=224:h=224:color=white@0.25:t=6,drawtext=$text:text='${title%% *}':fontsize=44:x=(w-tw)/2:y=(h-th)/2,format=rgb24" \
    -frames:v 1 "$dir/icon.png"

  "${ffmpeg[@]}" -f lavfi -i "gradients=s=1280x720:c0=$from:c1=$to:x0=0:y0=0:x1=1280:y1=720:d=1" \
    -vf "drawtext=$text:text='$title':fontsize=96:x=(w-tw)/2:y=h/2-120,drawtext=$text:text='$tagline':fontsize=40:x=(w-tw)/2:y=h/2+20,drawtext=$text:text='PLAY FREE':fontsize=56:x=(w-tw)/2:y=h-160" \
    -frames:v 1 -q:v 6 "$dir/interstitial.jpg"

  "${ffmpeg[@]}" -f lavfi -i "gradients=s=320x180:c0=$from:c1=$to:x0=0:y0=0:x1=320:y1=180:d=3:r=24:speed=0.05" \
    -f lavfi -i "sine=frequency=$tone:sample_rate=22050:duration=3" \
    -vf "drawtext=$text:text='$title':fontsize=30:x=(w-tw)/2:y=(h-th)/2-10+8*sin(2*PI*t),format=yuv420p" \
    -af "volume=0.2,afade=t=in:d=0.3,afade=t=out:st=2.5:d=0.5" \
    -c:v libvpx -b:v 150k -c:a libvorbis -q:a 0 -ac 1 -t 3 "$dir/video.webm"
}

make_game 2001 "Skyline Drift" "Race the rooftops at sunset" "0xff7a18" "0x6a0dad" 440
make_game 2002 "Pebble Panic" "Sort the stones before the tide" "0x1fa2ff" "0x12d8fa" 330
ls -l "$out"/*/
