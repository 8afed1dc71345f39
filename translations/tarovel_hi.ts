<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>BirthData</name>
    <message>
        <source>Please Enter Name</source>
        <translation>कृपया नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Hour and Minute of Time Zone</source>
        <translation>कृपया समय क्षेत्र के घंटे और मिनट दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Degree of Longitude</source>
        <translation>कृपया देशांतर के अंश दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Minute of Longitude</source>
        <translation>कृपया देशांतर की कला दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Degree of Latitude</source>
        <translation>कृपया अक्षांश के अंश दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Minute of Latitude</source>
        <translation>कृपया अक्षांश की कला दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>कृपया सही दिनांक या माह दर्ज करें!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>कृपया सही दिनांक या माह दर्ज करें !</translation>
    </message>
    <message>
        <source>Please Enter Correct Hour and Minute of Time Zone</source>
        <translation>कृपया समय क्षेत्र के सही घंटे और मिनट दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Correct Degree of Longitude</source>
        <translation>कृपया देशांतर के सही अंश दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Correct Minute of Longitude</source>
        <translation>कृपया देशांतर की सही कला दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Correct Degree of Latitude</source>
        <translation>कृपया अक्षांश के सही अंश दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Correct Minute of Latitude</source>
        <translation>कृपया अक्षांश की सही कला दर्ज करें</translation>
    </message>
</context>
<context>
    <name>BirthTime</name>
    <message>
        <source>%1 minute</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>कम से कम %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2, %1</translation>
    </message>
    <message>
        <source>%1 or earlier</source>
        <translation>%1 या उससे पहले</translation>
    </message>
    <message>
        <source>%1 or later</source>
        <translation>%1 या उसके बाद</translation>
    </message>
    <message>
        <source>%1 rises here only at %2; born a minute earlier or later, the ascendant changes.</source>
        <translation>यहाँ %1 का उदय केवल %2 पर है; एक मिनट पहले या बाद में जन्म होने पर लग्न बदल जाता है।</translation>
    </message>
    <message>
        <source>rises only at %1</source>
        <translation>केवल %1 पर उदय</translation>
    </message>
    <message>
        <source>rises %1–%2</source>
        <translation>उदय %1–%2</translation>
    </message>
    <message>
        <source>rises %1 – %2</source>
        <translation>उदय %1 – %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(कोई नहीं)</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 घं.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मि.</translation>
    </message>
    <message>
        <source>Moon sign</source>
        <translation>चंद्र राशि</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>नक्षत्र</translation>
    </message>
    <message>
        <source>Pada</source>
        <translation>पाद</translation>
    </message>
    <message>
        <source>Birth Time: </source>
        <translation>जन्म समय: </translation>
    </message>
    <message>
        <source>How sure the ascendant is could not be worked out for this birth.</source>
        <translation>इस जन्म के लिए लग्न कितना निश्चित है, यह नहीं आँका जा सका।</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>%1 से %2 तक</translation>
    </message>
    <message>
        <source>The engine gives no ascendant here %1.</source>
        <translation>यहाँ %1 गणना से कोई लग्न नहीं मिलता।</translation>
    </message>
    <message>
        <source>%1 rises here %2; born no earlier or up to %3 later, the ascendant stays %1.</source>
        <translation>यहाँ %1 का उदय %2 है; जन्म %3 बाद तक हो तो भी लग्न %1 ही रहता है, पर ज़रा भी पहले हो तो बदल जाता है।</translation>
    </message>
    <message>
        <source>%1 rises here %2; born up to %3 earlier or no later, the ascendant stays %1.</source>
        <translation>यहाँ %1 का उदय %2 है; जन्म %3 पहले तक हो तो भी लग्न %1 ही रहता है, पर ज़रा भी बाद में हो तो बदल जाता है।</translation>
    </message>
    <message>
        <source>%1 rises here %2; born up to %3 earlier or %4 later, the ascendant stays %1.</source>
        <translation>यहाँ %1 का उदय %2 है; जन्म %3 पहले से %4 बाद तक कभी भी हो, लग्न %1 ही रहता है।</translation>
    </message>
    <message>
        <source>from %1 on %2 to %3</source>
        <translation>%2 के %1 से अगले दिन %3 तक</translation>
    </message>
    <message>
        <source>from %1 to %2 on %3</source>
        <translation>%1 से अगले दिन, %3 के %2 तक</translation>
    </message>
    <message>
        <source>from %1 on %2 to %3 on %4</source>
        <translation>%2 के %1 से %4 के %3 तक</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>At %1 the clocks went forward to %2 (%3 to %4).</source>
        <translation>%1 पर घड़ियाँ आगे बढ़ाकर %2 की गईं (%3 से %4)।</translation>
    </message>
    <message>
        <source>At %1 the clocks went back to %2 (%3 to %4).</source>
        <translation>%1 पर घड़ियाँ पीछे करके %2 की गईं (%3 से %4)।</translation>
    </message>
    <message>
        <source>Times are the birthplace&apos;s clock time at the offset entered, %1, throughout: a change of the clocks is not followed (a place chosen from the atlas follows it). Each sign rises from the first minute shown to the end of the last.</source>
        <translation>समय जन्म स्थान की घड़ी का समय है, पूरे समय दर्ज किए गए अंतर %1 पर: घड़ियों का बदलना नहीं माना गया (एटलस से चुना गया स्थान उसे मानता है)। हर राशि दिखाए गए पहले मिनट से आखिरी मिनट के अंत तक उदित रहती है।</translation>
    </message>
    <message>
        <source>Times are the birthplace&apos;s clock time, each minute as its clocks then showed it. Each sign rises from the first minute shown to the end of the last.</source>
        <translation>समय जन्म स्थान की घड़ी का समय है, हर मिनट वैसा जैसा उस समय वहाँ की घड़ियों ने दिखाया। हर राशि दिखाए गए पहले मिनट से आखिरी मिनट के अंत तक उदित रहती है।</translation>
    </message>
</context>
<context>
    <name>BirthTimePage</name>
    <message>
        <source>Birth time not worked out</source>
        <translation>जन्म समय का आकलन नहीं हुआ</translation>
    </message>
    <message>
        <source>The ascendant&apos;s window</source>
        <translation>लग्न काल</translation>
    </message>
    <message>
        <source>The Moon&apos;s windows</source>
        <translation>चंद्र के काल</translation>
    </message>
    <message>
        <source>Rising signs on %1</source>
        <translation>%1 को उदित होने वाली राशियाँ</translation>
    </message>
    <message>
        <source>About the times</source>
        <translation>समय के बारे में</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>At birth</source>
        <translation>जन्म के समय</translation>
    </message>
    <message>
        <source>From</source>
        <translation>आरंभ</translation>
    </message>
    <message>
        <source>To</source>
        <translation>समाप्ति</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>अवधि</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>जन्म</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Rasi</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Navamsa</source>
        <translation>नवांश</translation>
    </message>
    <message>
        <source>R</source>
        <translation>व</translation>
    </message>
    <message>
        <source>C</source>
        <translation>अ</translation>
    </message>
    <message>
        <source>Gochara</source>
        <translation>गोचर</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Rasi (D1)</source>
        <translation>लग्न कुंडली (D1)</translation>
    </message>
    <message>
        <source>Navamsa (D9)</source>
        <translation>नवांश (D9)</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Retrograde</source>
        <translation>वक्री</translation>
    </message>
    <message>
        <source>Analytic ephemeris</source>
        <translation>गणितीय ग्रह-सारणी</translation>
    </message>
    <message>
        <source>Planets not computed</source>
        <translation>ग्रहों की गणना नहीं हुई</translation>
    </message>
    <message>
        <source>South Indian</source>
        <translation>दक्षिण भारतीय</translation>
    </message>
    <message>
        <source>South Indian chart</source>
        <translation>दक्षिण भारतीय कुंडली</translation>
    </message>
    <message>
        <source>North Indian</source>
        <translation>उत्तर भारतीय</translation>
    </message>
    <message>
        <source>North Indian chart</source>
        <translation>उत्तर भारतीय कुंडली</translation>
    </message>
    <message>
        <source>Mean node</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Rahu the mean node</source>
        <translation>मध्यम राहु</translation>
    </message>
    <message>
        <source>True node</source>
        <translation>स्पष्ट</translation>
    </message>
    <message>
        <source>Rahu the true node</source>
        <translation>स्पष्ट राहु</translation>
    </message>
    <message>
        <source>Rahu:</source>
        <translation>राहु:</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>भोगांश</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>नक्षत्र</translation>
    </message>
    <message>
        <source>Pada</source>
        <translation>पाद</translation>
    </message>
    <message>
        <source>House</source>
        <translation>भाव</translation>
    </message>
    <message>
        <source>Navamsa</source>
        <translation>नवांश</translation>
    </message>
    <message>
        <source>R</source>
        <translation>वक्री</translation>
    </message>
    <message>
        <source>%1 chart</source>
        <translation>%1 कुंडली</translation>
    </message>
    <message>
        <source>C</source>
        <translation>अस्त</translation>
    </message>
    <message>
        <source>Combust</source>
        <translation>अस्त</translation>
    </message>
    <message>
        <source>Divisional chart</source>
        <translation>वर्ग कुंडली</translation>
    </message>
    <message>
        <source>&amp;Divisional chart:</source>
        <translation>वर्ग कुंडली (&amp;D):</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Ascendant</source>
        <translation>लग्न</translation>
    </message>
    <message>
        <source>%1 in %2 %3%4</source>
        <translation>%1 %2 में %3 पर%4</translation>
    </message>
    <message>
        <source> retrograde</source>
        <translation> (वक्री)</translation>
    </message>
    <message>
        <source>Nothing placed</source>
        <translation>कुछ भी स्थित नहीं</translation>
    </message>
    <message>
        <source> combust</source>
        <translation> (अस्त)</translation>
    </message>
</context>
<context>
    <name>CitySuggestions</name>
    <message>
        <source>Places</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Zone entered by hand: the atlas leaves it alone</source>
        <translation>समय क्षेत्र हाथ से भरा गया: एटलस इसे नहीं बदलेगा</translation>
    </message>
    <message>
        <source>Place edited by hand: the atlas no longer updates the zone</source>
        <translation>स्थान हाथ से बदला गया: एटलस अब समय क्षेत्र नहीं बदलेगा</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Reading of the ascendant sign:
</source>
        <translation>लग्न राशि का फलादेश:
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Place: %1 (--lat %2 --lon %3)
</source>
        <translation>स्थान: %1 (--lat %2 --lon %3)
</translation>
    </message>
    <message>
        <source>Ascendant</source>
        <translation>लग्न</translation>
    </message>
    <message>
        <source>Ascendant sign</source>
        <translation>लग्न राशि</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>Topocentric Moon</source>
        <translation>स्थानकेंद्रीय चंद्र</translation>
    </message>
    <message>
        <source>%1 longitude</source>
        <translation>%1 भोगांश</translation>
    </message>
    <message>
        <source>%1 nakshatra</source>
        <translation>%1 नक्षत्र</translation>
    </message>
    <message>
        <source>%1 nakshatra pada</source>
        <translation>%1 नक्षत्र पाद</translation>
    </message>
    <message>
        <source>%1 periods at birth</source>
        <translation>जन्म के समय दशाएँ (%1 से)</translation>
    </message>
    <message>
        <source>%1 periods at birth in full</source>
        <translation>जन्म के समय दशाएँ (%1 से), पूरे नाम</translation>
    </message>
    <message>
        <source>%1 next dasha</source>
        <translation>अगली महादशा (%1 से)</translation>
    </message>
    <message>
        <source>%1 next dasha in full</source>
        <translation>अगली महादशा (%1 से), पूरे नाम</translation>
    </message>
    <message>
        <source>Dasha balance difference</source>
        <translation>शेष दशा का अंतर</translation>
    </message>
    <message>
        <source>Moon periods today</source>
        <translation>आज की दशाएँ (चंद्र से)</translation>
    </message>
    <message>
        <source>Moon periods today in full</source>
        <translation>आज की दशाएँ (चंद्र से), पूरे नाम</translation>
    </message>
    <message>
        <source>Topocentric Moon periods today</source>
        <translation>आज की दशाएँ (स्थानकेंद्रीय चंद्र से)</translation>
    </message>
    <message>
        <source>Topocentric Moon periods today in full</source>
        <translation>आज की दशाएँ (स्थानकेंद्रीय चंद्र से), पूरे नाम</translation>
    </message>
    <message>
        <source>Moon sign</source>
        <translation>चंद्र राशि</translation>
    </message>
    <message>
        <source>Ascendant navamsa: </source>
        <translation>लग्न नवांश: </translation>
    </message>
    <message>
        <source>%1: %2, %3 pada %4, house %5, navamsa %6</source>
        <translation>%1: %2, %3 पाद %4, भाव %5, नवांश %6</translation>
    </message>
    <message>
        <source>before birth</source>
        <translation>जन्म से पहले</translation>
    </message>
    <message>
        <source>age %1y %2m</source>
        <translation>आयु %1 वर्ष %2 माह</translation>
    </message>
    <message>
        <source>in the next cycle</source>
        <translation>अगले चक्र में</translation>
    </message>
    <message>
        <source>in the cycle before</source>
        <translation>पिछले चक्र में</translation>
    </message>
    <message>
        <source>%1 cycles before</source>
        <translation>%1 चक्र पहले</translation>
    </message>
    <message>
        <source>%1 cycles on</source>
        <translation>%1 चक्र आगे</translation>
    </message>
    <message>
        <source>at birth</source>
        <translation>जन्म के समय</translation>
    </message>
    <message>
        <source>today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1, %2 से</translation>
    </message>
    <message>
        <source>Vimshottari periods, the 120-year cycle from %1 to %2:
</source>
        <translation>विंशोत्तरी दशाएँ, %1 से %2 तक का 120 वर्ष का चक्र:
</translation>
    </message>
    <message>
        <source>(today, %1, lies outside this cycle)
</source>
        <translation>(आज, %1, इस चक्र से बाहर है)
</translation>
    </message>
    <message>
        <source>(today, %1, lies outside this cycle: the periods repeat, and today falls %2, in the rows marked today)
</source>
        <translation>(आज, %1, इस चक्र से बाहर है: दशाएँ उसी क्रम से फिर चलती हैं, और आज %2 पड़ता है, ‘आज’ चिह्नित पंक्तियों में)
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 से %2 तक</translation>
    </message>
    <message>
        <source>Ascendant window: </source>
        <translation>लग्न काल: </translation>
    </message>
    <message>
        <source>Moon sign window: </source>
        <translation>चंद्र राशि काल: </translation>
    </message>
    <message>
        <source>Moon nakshatra window: </source>
        <translation>चंद्र नक्षत्र काल: </translation>
    </message>
    <message>
        <source>Moon nakshatra pada window: </source>
        <translation>चंद्र नक्षत्र पाद काल: </translation>
    </message>
    <message>
        <source>Rising signs:
</source>
        <translation>उदित राशियाँ:
</translation>
    </message>
    <message>
        <source>Panchanga:
</source>
        <translation>पंचांग:
</translation>
    </message>
    <message>
        <source>  %1: %2, %3, house %4 from the lagna, %5 from the Moon</source>
        <translation>  %1: %2, %3, लग्न से भाव %4, चंद्र से %5</translation>
    </message>
    <message>
        <source> &lt;- on %1</source>
        <translation> &lt;- %1 को</translation>
    </message>
    <message>
        <source>  %1: %3 to %4</source>
        <translation>  %1: %3 से %4 तक</translation>
    </message>
    <message>
        <source>    %1, %2: %3 to %4</source>
        <translation>    %1, %2: %3 से %4 तक</translation>
    </message>
    <message>
        <source>  %1, house %2 from the Moon: %3 to %4</source>
        <translation>  %1, चंद्र से भाव %2: %3 से %4 तक</translation>
    </message>
    <message>
        <source>Usage: tarovel-cli --name NAME --date YYYY-MM-DD --time HH:MM --zone [+|-]H:MM
                   --lon LONGITUDE --lat LATITUDE [--dst] [OPTION]...
  or:  tarovel-cli --name NAME --date YYYY-MM-DD --time HH:MM --place PLACE [OPTION]...
  or:  tarovel-cli --batch FILE [OPTION]...
Find the Vedic ascendant (lagna) of a birth, its sign, and the Moon&apos;s sidereal
longitude, nakshatra and Vimshottari dasha periods.

Options:
  --name NAME         the person&apos;s name (no control characters)
  --date YYYY-MM-DD   the date of birth, from 1901 to 2050
  --time HH:MM        the local time of birth, from 00:00 to 23:59
  --zone [+|-]H:MM    the offset from universal time: + ahead, - behind (unsigned: East ahead)
  --dst               daylight saving time was in force
  --lon LONGITUDE     DDD:MM followed by E or W, or signed decimal degrees (East positive)
  --lat LATITUDE      DD:MM followed by N or S, or signed decimal degrees (North positive)
  --place PLACE       &quot;City[, State][, Country]&quot; from the atlas, for --zone, --dst, --lon, --lat
  --batch FILE        many births from CSV (- for standard input); see Batch input
  --jobs N            compute a batch on N threads, 1 to 1024 (default: one a core it may
                      use); the output is the same whatever N; one birth ignores it
  --today YYYY-MM-DD  the date for the periods running today and for the transits, from
                      1800-01-01 to 2399-12-31 (default: the system date)
  --reading           add the full reading of the ascendant sign
  --periods           add the Vimshottari table: every major period and sub-period of
                      the 120-year cycle that holds the birth, with ISO dates; in a CSV
                      batch the lords at birth and today: dasha_at_birth ... antara_today
  --windows           add the birth time&apos;s windows: how far the time could be off with the
                      same ascendant sign and Moon, and the signs rising that day
  --panchanga         add the panchanga: vara, tithi, nakshatra, yoga and karana, the minutes
                      the tithi, yoga and karana last, and the day&apos;s sunrise and sunset
  --planets           add the nine grahas to batch rows (one birth always has them); in CSV
                      the columns sun_lon,sun_sign ... ketu_lon,ketu_sign
  --transits          add the transits on --today (the grahas at 12:00 in the birth&apos;s zone, with
                      their houses from the lagna and the Moon) and Saturn&apos;s Sade Sati and
                      dhaiya from birth to the 100th birthday (in a batch, JSON only)
  --node mean|true    Rahu as the Moon&apos;s mean node (the default) or its true node
  --vargas            add the sixteen divisional charts, D1 to D60: each body&apos;s sign in
                      each (JSON: with the planets; CSV: a column per body and chart)
  --json              write JSON (one object per line with --batch)
  --lang en|hi        the language of the text output: English (the default) or Hindi;
                      JSON, CSV and the messages on standard error stay English
  -h, --help          show this help and exit
  --version           show the version and exit

Batch input:
  A header, then one birth per line:
    name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north
  optionally followed by ,zone_ahead (1: ahead of universal time whatever the longitude)
  and by ,place (the place fills the cells left empty); or the place alone:
    name,year,month,day,hour,minute,place
  Names in any case. Flags are 0 or 1; the zone columns hold magnitudes. Each input
  row gives one output row: CSV ending in an error column (after place_name,
  place_lat,place_lon, the place taken, where there is a place column), or a JSON object.

Exit status:
  0  every birth was computed
  1  some birth was refused
  2  usage error (an unknown or missing option, a missing value, a batch without its
     header), or an input that cannot be read
  3  the output could not be written (a full disk, a file-size limit, a closed output)
</source>
        <translation>उपयोग: tarovel-cli --name NAME --date YYYY-MM-DD --time HH:MM --zone [+|-]H:MM
                   --lon LONGITUDE --lat LATITUDE [--dst] [OPTION]...
  या:  tarovel-cli --name NAME --date YYYY-MM-DD --time HH:MM --place PLACE [OPTION]...
  या:  tarovel-cli --batch FILE [OPTION]...
किसी जन्म का वैदिक लग्न, उसकी राशि, और चंद्र का निरयन भोगांश, नक्षत्र और
विंशोत्तरी दशाएँ निकालें।

विकल्प:
  --name NAME         व्यक्ति का नाम (नियंत्रण वर्णों के बिना)
  --date YYYY-MM-DD   जन्म दिनांक, 1901 से 2050 तक
  --time HH:MM        जन्म का स्थानीय समय, 00:00 से 23:59 तक
  --zone [+|-]H:MM    सार्वत्रिक समय से अंतर: + आगे, - पीछे (बिना चिह्न: पूर्व में आगे)
  --dst               उस समय ग्रीष्मकालीन समय लागू था
  --lon LONGITUDE     DDD:MM के बाद E या W, या चिह्न सहित दशमलव अंश (पूर्व धनात्मक)
  --lat LATITUDE      DD:MM के बाद N या S, या चिह्न सहित दशमलव अंश (उत्तर धनात्मक)
  --place PLACE       एटलस से &quot;शहर[, राज्य][, देश]&quot;, --zone, --dst, --lon, --lat के लिए
  --batch FILE        CSV से कई जन्म (मानक इनपुट के लिए -); देखें ‘बैच इनपुट’
  --jobs N            बैच की गणना N थ्रेड पर करें, 1 से 1024 तक (डिफ़ॉल्ट: जितने कोर उपलब्ध
                      हों उतने); N जो भी हो, आउटपुट वही रहता है; एक जन्म पर इसका असर नहीं
  --today YYYY-MM-DD  आज चल रही दशाओं और गोचर का दिनांक, 1800-01-01 से
                      2399-12-31 तक (डिफ़ॉल्ट: सिस्टम का दिनांक)
  --reading           लग्न राशि का पूरा फलादेश जोड़ें
  --periods           विंशोत्तरी तालिका जोड़ें: जन्म वाले 120 वर्ष के चक्र की हर महादशा
                      और अंतर्दशा, ISO दिनांकों के साथ; CSV बैच में जन्म के समय और आज
                      के दशा स्वामी: dasha_at_birth ... antara_today
  --windows           जन्म समय के काल जोड़ें: वही लग्न राशि और चंद्र रहते समय
                      कितना आगे-पीछे हो सकता है, और उस दिन उदित होने वाली राशियाँ
  --panchanga         पंचांग जोड़ें: वार, तिथि, नक्षत्र, योग और करण, तिथि, योग और करण के
                      पहले और आखिरी मिनट, और उस दिन का सूर्योदय और सूर्यास्त
  --planets           बैच पंक्तियों में नौ ग्रह जोड़ें (एक जन्म में ये सदा रहते हैं); CSV में
                      स्तंभ sun_lon,sun_sign ... ketu_lon,ketu_sign
  --transits          --today की तिथि का गोचर (जन्म के क्षेत्र-समय में 12:00 बजे नौ ग्रह, लग्न
                      और चंद्र से उनके भाव) तथा जन्म से 100वें जन्मदिन तक शनि की साढ़े साती
                      और ढैय्या जोड़ें (बैच में केवल JSON)
  --node mean|true    राहु चंद्र का मध्यम पात (डिफ़ॉल्ट) या स्पष्ट पात
  --vargas            सोलह वर्ग कुंडलियाँ जोड़ें, D1 से D60: हर पिंड की हर वर्ग में
                      राशि (JSON: ग्रहों के साथ; CSV: हर पिंड और वर्ग का एक कॉलम)
  --json              JSON लिखें (--batch के साथ हर पंक्ति में एक ऑब्जेक्ट)
  --lang en|hi        पाठ आउटपुट की भाषा: अंग्रेज़ी (डिफ़ॉल्ट) या हिन्दी;
                      JSON, CSV और मानक त्रुटि पर संदेश अंग्रेज़ी ही रहते हैं
  -h, --help          यह सहायता दिखाएँ और बाहर निकलें
  --version           संस्करण दिखाएँ और बाहर निकलें

बैच इनपुट:
  पहले शीर्ष पंक्ति, फिर हर पंक्ति में एक जन्म:
    name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north
  चाहें तो इसके बाद ,zone_ahead (1: देशांतर जो भी हो, सार्वत्रिक समय से आगे)
  और ,place (स्थान खाली छोड़े गए खाने भरता है); या केवल स्थान:
    name,year,month,day,hour,minute,place
  नाम छोटे-बड़े किसी भी अक्षर में। फ़्लैग 0 या 1 होते हैं; समय क्षेत्र के कॉलम केवल परिमाण रखते हैं।
  हर इनपुट पंक्ति से एक आउटपुट पंक्ति बनती है: CSV, जिसके अंत में error कॉलम है (place कॉलम हो
  तो place_name,place_lat,place_lon, यानी लिए गए स्थान, के बाद), या एक JSON ऑब्जेक्ट।

निकास स्थिति:
  0  हर जन्म की गणना हो गई
  1  कोई जन्म अस्वीकार हुआ
  2  उपयोग की त्रुटि (अज्ञात या छूटा हुआ विकल्प, छूटा हुआ मान, शीर्ष पंक्ति के बिना
     बैच), या ऐसा इनपुट जो पढ़ा न जा सके
  3  आउटपुट लिखा नहीं जा सका (भरी डिस्क, फ़ाइल आकार की सीमा, बंद आउटपुट)
</translation>
    </message>
</context>
<context>
    <name>DateBox</name>
    <message>
        <source>Choose from a calendar (Alt+Down)</source>
        <translation>कैलेंडर से चुनें (Alt+नीचे का तीर)</translation>
    </message>
    <message>
        <source>Type a date (15 Mar 2031, 2031-03-15, 15/3/2031) or step with the arrow keys</source>
        <translation>दिनांक लिखें (15 मार्च 2031, 2031-03-15, 15/3/2031) या तीर कुंजियों से आगे-पीछे करें</translation>
    </message>
</context>
<context>
    <name>DigitsOnlyFilter</name>
    <message>
        <source>Only Numbers Are Accepted</source>
        <translation>केवल अंक स्वीकार किए जाते हैं</translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>(M/D/Y) </source>
        <translation>(माह/दिन/वर्ष) </translation>
    </message>
    <message>
        <source> year </source>
        <translation> वर्ष </translation>
    </message>
    <message>
        <source> month(s) </source>
        <translation> माह </translation>
    </message>
    <message>
        <source> days</source>
        <translation> दिन</translation>
    </message>
    <message>
        <source>(M/D/Y) %1/%2/%3</source>
        <translation>%2/%1/%3</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n बाइट</numerusform>
            <numerusform>%n बाइट</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 केबी</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 एमबी</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 जीबी</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 टीबी</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 फ़ाइल</translation>
    </message>
</context>
<context>
    <name>Graha</name>
    <message>
        <source>Ketu</source>
        <translation>केतु</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>राहु</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
</context>
<context>
    <name>GrahaAbbrev</name>
    <message>
        <source>Asc</source>
        <translation>लग्न</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>सू</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>चं</translation>
    </message>
    <message>
        <source>Ma</source>
        <translation>मं</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>बु</translation>
    </message>
    <message>
        <source>Ju</source>
        <translation>गु</translation>
    </message>
    <message>
        <source>Ve</source>
        <translation>शु</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>श</translation>
    </message>
    <message>
        <source>Ra</source>
        <translation>रा</translation>
    </message>
    <message>
        <source>Ke</source>
        <translation>के</translation>
    </message>
</context>
<context>
    <name>Karana</name>
    <message>
        <source>Kimstughna</source>
        <translation>किंस्तुघ्न</translation>
    </message>
    <message>
        <source>Bava</source>
        <translation>बव</translation>
    </message>
    <message>
        <source>Balava</source>
        <translation>बालव</translation>
    </message>
    <message>
        <source>Kaulava</source>
        <translation>कौलव</translation>
    </message>
    <message>
        <source>Taitila</source>
        <translation>तैतिल</translation>
    </message>
    <message>
        <source>Gara</source>
        <translation>गर</translation>
    </message>
    <message>
        <source>Vanija</source>
        <translation>वणिज</translation>
    </message>
    <message>
        <source>Vishti</source>
        <translation>विष्टि</translation>
    </message>
    <message>
        <source>Shakuni</source>
        <translation>शकुनि</translation>
    </message>
    <message>
        <source>Chatushpada</source>
        <translation>चतुष्पद</translation>
    </message>
    <message>
        <source>Naga</source>
        <translation>नाग</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>भाषा (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>January</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फ़रवरी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>July</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>August</source>
        <translation>अगस्त</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सितंबर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>अक्टूबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नवंबर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>दिसंबर</translation>
    </message>
</context>
<context>
    <name>MonthAbbrev</name>
    <message>
        <source>Jan</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>फ़रवरी</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>अगस्त</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>सितंबर</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>अक्टूबर</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>नवंबर</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>दिसंबर</translation>
    </message>
</context>
<context>
    <name>MoonPage</name>
    <message>
        <source>Moon not computed</source>
        <translation>चंद्र की गणना नहीं हुई</translation>
    </message>
    <message>
        <source>Topocentric Moon</source>
        <translation>स्थानकेंद्रीय चंद्र</translation>
    </message>
    <message>
        <source>Today outside the cycle</source>
        <translation>आज का दिन चक्र से बाहर</translation>
    </message>
    <message>
        <source>Vimshottari periods</source>
        <translation>विंशोत्तरी दशाएँ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>दशा</translation>
    </message>
    <message>
        <source>From</source>
        <translation>आरंभ</translation>
    </message>
    <message>
        <source>To</source>
        <translation>समाप्ति</translation>
    </message>
    <message>
        <source>Age at start</source>
        <translation>आरंभ के समय आयु</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>सब कॉपी करें (&amp;A)</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>जन्म</translation>
    </message>
</context>
<context>
    <name>MoonSign</name>
    <message>
        <source>Aries (Mesha)</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Taurus (Vrishabha)</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Gemini (Mithuna)</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Cancer (Kataka)</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Leo (Simha)</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Virgo (Kanya)</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Libra (Thula)</source>
        <translation>तुला</translation>
    </message>
    <message>
        <source>Scorpio (Vrishcika)</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Sagittarius (Dhanush)</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Capricorn (Makara)</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Aquarius (Kumbha)</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Pisces (Meena)</source>
        <translation>मीन</translation>
    </message>
</context>
<context>
    <name>Nakshatra</name>
    <message>
        <source>Ashwini</source>
        <translation>अश्विनी</translation>
    </message>
    <message>
        <source>Bharani</source>
        <translation>भरणी</translation>
    </message>
    <message>
        <source>Krittika</source>
        <translation>कृत्तिका</translation>
    </message>
    <message>
        <source>Rohini</source>
        <translation>रोहिणी</translation>
    </message>
    <message>
        <source>Mrigasira</source>
        <translation>मृगशिरा</translation>
    </message>
    <message>
        <source>Ardra</source>
        <translation>आर्द्रा</translation>
    </message>
    <message>
        <source>Punarvasu</source>
        <translation>पुनर्वसु</translation>
    </message>
    <message>
        <source>Pushya</source>
        <translation>पुष्य</translation>
    </message>
    <message>
        <source>Ashlesha</source>
        <translation>आश्लेषा</translation>
    </message>
    <message>
        <source>Magha</source>
        <translation>मघा</translation>
    </message>
    <message>
        <source>Poorva Phalguni</source>
        <translation>पूर्वा फाल्गुनी</translation>
    </message>
    <message>
        <source>Uttara Phalguni</source>
        <translation>उत्तरा फाल्गुनी</translation>
    </message>
    <message>
        <source>Hasta</source>
        <translation>हस्त</translation>
    </message>
    <message>
        <source>Chitra</source>
        <translation>चित्रा</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>स्वाति</translation>
    </message>
    <message>
        <source>Vishakha</source>
        <translation>विशाखा</translation>
    </message>
    <message>
        <source>Anuradha</source>
        <translation>अनुराधा</translation>
    </message>
    <message>
        <source>Jyeshtha</source>
        <translation>ज्येष्ठा</translation>
    </message>
    <message>
        <source>Moola</source>
        <translation>मूल</translation>
    </message>
    <message>
        <source>Purva Ashadha</source>
        <translation>पूर्वाषाढ़ा</translation>
    </message>
    <message>
        <source>Uttara Ashadha</source>
        <translation>उत्तराषाढ़ा</translation>
    </message>
    <message>
        <source>Shravana</source>
        <translation>श्रवण</translation>
    </message>
    <message>
        <source>Dhanistha</source>
        <translation>धनिष्ठा</translation>
    </message>
    <message>
        <source>Shatabhisha</source>
        <translation>शतभिषा</translation>
    </message>
    <message>
        <source>Poorva Bhadrapada</source>
        <translation>पूर्वा भाद्रपद</translation>
    </message>
    <message>
        <source>Uttara Bhadrapada</source>
        <translation>उत्तरा भाद्रपद</translation>
    </message>
    <message>
        <source>Revati</source>
        <translation>रेवती</translation>
    </message>
</context>
<context>
    <name>OpenReading</name>
    <message>
        <source>Not a regular file</source>
        <translation>यह सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>Unable to open &quot;%1&quot;: %2.</source>
        <translation>‘%1’ नहीं खुल सकी: %2।</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>स्रोत फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Tarovel Free Rorud Uvovaravi (*.ved)</source>
        <translation>Tarovel Free Rorud Uvovaravi फ़ाइलें (*.ved)</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>ऐसी कोई फ़ाइल या फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>अनुमति नहीं है</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>यह क्रिया अनुमत नहीं है</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>यह एक फ़ोल्डर है</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>यह फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>प्रतीकात्मक लिंक के बहुत अधिक स्तर</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>फ़ाइल का नाम बहुत लंबा है</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>इनपुट/आउटपुट त्रुटि</translation>
    </message>
</context>
<context>
    <name>Paksha</name>
    <message>
        <source>Shukla</source>
        <translation>शुक्ल</translation>
    </message>
    <message>
        <source>Krishna</source>
        <translation>कृष्ण</translation>
    </message>
</context>
<context>
    <name>Panchanga</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>none: the Sun stays above the horizon all day (polar day)</source>
        <translation>नहीं: सूर्य पूरे दिन क्षितिज के ऊपर रहता है (ध्रुवीय दिन)</translation>
    </message>
    <message>
        <source>none: the Sun stays below the horizon all day (polar night)</source>
        <translation>नहीं: सूर्य पूरे दिन क्षितिज के नीचे रहता है (ध्रुवीय रात्रि)</translation>
    </message>
    <message>
        <source>none on this date</source>
        <translation>इस दिनांक को नहीं</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 पक्ष की %2</translation>
    </message>
    <message>
        <source>There is no sunrise here on %1, so the vara is that date&apos;s weekday.</source>
        <translation>%1 को यहाँ सूर्योदय नहीं हुआ, इसलिए वार उसी दिनांक का लिया गया है।</translation>
    </message>
    <message>
        <source>Born before sunrise (%1): the Vedic day runs from sunrise to sunrise, so the vara is the day before&apos;s.</source>
        <translation>सूर्योदय (%1) से पहले जन्म: वैदिक दिन सूर्योदय से सूर्योदय तक चलता है, इसलिए वार पिछले दिन का है।</translation>
    </message>
    <message>
        <source>Panchanga: </source>
        <translation>पंचांग: </translation>
    </message>
    <message>
        <source>The panchanga could not be worked out for this birth.</source>
        <translation>इस जन्म का पंचांग नहीं निकाला जा सका।</translation>
    </message>
    <message>
        <source>Times are the birthplace&apos;s clock time in the zone entered. Each anga runs from the first minute shown to the end of the last; sunrise and sunset are those of the Sun&apos;s upper limb, with the refraction of the standard atmosphere.</source>
        <translation>समय जन्म स्थान की घड़ी का समय है, दर्ज किए गए समय क्षेत्र में। हर अंग दिखाए गए पहले मिनट से आखिरी मिनट के अंत तक रहता है; सूर्योदय और सूर्यास्त सूर्य के ऊपरी किनारे के हैं, मानक वायुमंडल के अपवर्तन सहित।</translation>
    </message>
    <message>
        <source>Times are the birthplace&apos;s clock time, each as its clocks then showed it. Each anga runs from the first minute shown to the end of the last; sunrise and sunset are those of the Sun&apos;s upper limb, with the refraction of the standard atmosphere.</source>
        <translation>समय जन्म स्थान की घड़ी का समय है, हर समय वैसा जैसा उस समय वहाँ की घड़ियों ने दिखाया। हर अंग दिखाए गए पहले मिनट से आखिरी मिनट के अंत तक रहता है; सूर्योदय और सूर्यास्त सूर्य के ऊपरी किनारे के हैं, मानक वायुमंडल के अपवर्तन सहित।</translation>
    </message>
</context>
<context>
    <name>PanchangaPage</name>
    <message>
        <source>Panchanga not worked out</source>
        <translation>पंचांग नहीं निकाला गया</translation>
    </message>
    <message>
        <source>About the vara</source>
        <translation>वार के बारे में</translation>
    </message>
    <message>
        <source>About the times</source>
        <translation>समय के बारे में</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Aries</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>तुला</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>मीन</translation>
    </message>
    <message>
        <source>Mesha</source>
        <extracomment>The Sanskrit names under the signs&apos; names. In a language that writes the signs&apos; Sanskrit names itself, the sign&apos;s English name (&quot;Aries&quot;) instead.</extracomment>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Vrishabha</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Mithuna</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Kataka</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Simha</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Kanya</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Thula</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Vrischika</source>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>Dhanus</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Makara</source>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>Kumbha</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Meena</source>
        <translation>Pisces</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>लग्न</translation>
    </message>
    <message>
        <source>the rising sign</source>
        <translation>उदित राशि</translation>
    </message>
    <message>
        <source>Your Vedic ascendant, from the moment and place of birth</source>
        <translation>आपका वैदिक लग्न, जन्म के क्षण और स्थान से</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No printer is available. Install a printer, or use Export to PDF to keep the report as a file.</source>
        <translation>कोई प्रिंटर उपलब्ध नहीं है। प्रिंटर इंस्टॉल करें, या रिपोर्ट को फ़ाइल के रूप में रखने के लिए ‘PDF में निर्यात करें’ चुनें।</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer &quot;%1&quot; reported an error.</source>
        <translation>रिपोर्ट प्रिंट नहीं हो सकी: प्रिंटर ‘%1’ ने त्रुटि बताई।</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;: %2.</source>
        <translation>रिपोर्ट ‘%1’ के रूप में सहेजी नहीं जा सकी: %2।</translation>
    </message>
</context>
<context>
    <name>ProductText</name>
    <message>
        <source>Tarovel Rorud Uvovaravi computes your Vedic ascendant, the lagna, on the basis of Vedic astrology: the sign that was rising on the eastern horizon at the moment and place of your birth. It then tells you in detail the characteristics of people born with that ascendant, from looks and nature to career, love and health. Read together with your moon sign (Rashi), it helps you understand your positive and negative traits and make the most of them.</source>
        <translation>Tarovel Rorud Uvovaravi वैदिक ज्योतिष के आधार पर आपका वैदिक लग्न निकालता है: वह राशि जो आपके जन्म के क्षण और स्थान पर पूर्वी क्षितिज पर उदित हो रही थी। फिर यह विस्तार से बताता है कि उस लग्न में जन्मे लोग कैसे होते हैं, रूप-रंग और स्वभाव से लेकर कार्यक्षेत्र, प्रेम और स्वास्थ्य तक। अपनी चंद्र राशि के साथ पढ़ने पर यह आपको अपने अच्छे और कमज़ोर पहलुओं को समझने और उनका सबसे अच्छा उपयोग करने में मदद करता है।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>घर से व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन पैसे कमाएँ। यह सॉफ़्टवेयर पूरी तरह अपनी वेबसाइट के ब्रांड के साथ पाएँ।</translation>
    </message>
    <message>
        <source>%1 Click here for more details.</source>
        <translation>%1 अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Visit us online at www.tarovel-uvovaravi.com</source>
        <translation>हमारी वेबसाइट पर आएँ: www.tarovel-uvovaravi.com</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>अधिक जानकारी के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version; it comes with no warranty. Place data © GeoNames (geonames.org), licensed under CC BY 4.0; time zones from the IANA time zone database. Planets from the Swiss Ephemeris (© Astrodienst AG), free software under the GNU Affero General Public License, version 3, which combines with this program&apos;s licence.</source>
        <translation>GNU जनरल पब्लिक लाइसेंस, संस्करण 3 या (आपकी इच्छा से) किसी बाद के संस्करण के अंतर्गत मुक्त सॉफ़्टवेयर; इसकी कोई वारंटी नहीं है। स्थानों का डेटा © GeoNames (geonames.org), CC BY 4.0 लाइसेंस के अंतर्गत; समय क्षेत्र IANA समय क्षेत्र डेटाबेस से। ग्रह स्विस एफ़ेमेरिस (© Astrodienst AG) से, जो GNU एफ़ेरो जनरल पब्लिक लाइसेंस, संस्करण 3 के अंतर्गत मुक्त सॉफ़्टवेयर है और इस प्रोग्राम के लाइसेंस के साथ संगत है।</translation>
    </message>
</context>
<context>
    <name>PromotionPanel</name>
    <message>
        <source>Offers</source>
        <translation>ऑफ़र</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>ड्राइव</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>फ़ोल्डर</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>सब चुनें (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>एक बढ़ाएँ (&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>एक घटाएँ (&amp;D)</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>देखें:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>फ़ाइल का नाम (&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>फ़ाइल का प्रकार:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>पीछे जाएँ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>आगे जाएँ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ऊपर का फ़ोल्डर</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ऊपर के फ़ोल्डर में जाएँ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>एक नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>सूची दृश्य</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>सूची दृश्य में बदलें</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>विस्तृत दृश्य</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>विस्तृत दृश्य में बदलें</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>साइडबार</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>स्थानों और बुकमार्कों की सूची</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>हाल के स्थान</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाम बदलें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>मिटाएँ (&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>छिपी फ़ाइलें दिखाएँ (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>नया फ़ोल्डर (&amp;N)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>स्तंभ दिखाएँ: </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 पहले से मौजूद है।
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
फ़ाइल नहीं मिली।
कृपया जाँच लें कि फ़ाइल का नाम सही दिया गया है।</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
फ़ोल्डर नहीं मिला।
कृपया जाँच लें कि फ़ोल्डर का नाम सही दिया गया है।</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>क्या आप सचमुच &apos;%1&apos; को मिटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; पर लिखना वर्जित है।
क्या आप फिर भी इसे मिटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>फ़ोल्डर मिटाया नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>संशोधन का दिनांक</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>कंप्यूटर</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>प्रकार</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सब चुनें</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>काग़ज़</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>पृष्ठ का आकार:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>चौड़ाई:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>ऊँचाई:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>काग़ज़ का स्रोत:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>अभिविन्यास</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>पोर्ट्रेट</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>लैंडस्केप</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>उल्टा पोर्ट्रेट</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>उल्टा लैंडस्केप</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>हाशिये</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>ऊपरी हाशिया</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>बायाँ हाशिया</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>दायाँ हाशिया</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>निचला हाशिया</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>पृष्ठ विन्यास</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>प्रति शीट पृष्ठ:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>पृष्ठों का क्रम:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>मिलीमीटर (मिमी)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>मिमी</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>पॉइंट (पॉ.)</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>पॉ.</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>इंच (इं.)</translation>
    </message>
    <message>
        <source>in</source>
        <translation>इं.</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>पाइका (पा.)</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>पा.</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>डिडो (डि.)</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>डि.</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>सिसेरो (सि.)</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>सि.</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 × %2 इंच</translation>
    </message>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 एक्स्ट्रा</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 एक्स्ट्रा</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 प्लस</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 छोटा</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 एक्स्ट्रा</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>ANSI C</source>
        <translation>एएनएसआई सी</translation>
    </message>
    <message>
        <source>ANSI D</source>
        <translation>एएनएसआई डी</translation>
    </message>
    <message>
        <source>ANSI E</source>
        <translation>एएनएसआई ई</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>आर्किटेक्ट ए</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>आर्किटेक्ट बी</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>आर्किटेक्ट सी</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>आर्किटेक्ट डी</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>आर्किटेक्ट ई</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 एक्स्ट्रा</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>डबल पोस्टकार्ड</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>लिफ़ाफ़ा B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>लिफ़ाफ़ा B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>लिफ़ाफ़ा B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>लिफ़ाफ़ा C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>लिफ़ाफ़ा C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>लिफ़ाफ़ा C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>लिफ़ाफ़ा C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>लिफ़ाफ़ा C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>लिफ़ाफ़ा C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>लिफ़ाफ़ा C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>लिफ़ाफ़ा C7</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>लिफ़ाफ़ा C65</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>लिफ़ाफ़ा चौ 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>लिफ़ाफ़ा चौ 4</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>लिफ़ाफ़ा डीएल</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>लिफ़ाफ़ा निमंत्रण</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>लिफ़ाफ़ा इतालवी</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>लिफ़ाफ़ा काकू 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>लिफ़ाफ़ा काकू 3</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>लिफ़ाफ़ा मोनार्क</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>लिफ़ाफ़ा पीआरसी 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>लिफ़ाफ़ा पीआरसी 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>लिफ़ाफ़ा पीआरसी 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>लिफ़ाफ़ा पीआरसी 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>लिफ़ाफ़ा पीआरसी 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>लिफ़ाफ़ा पीआरसी 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>लिफ़ाफ़ा पीआरसी 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>लिफ़ाफ़ा पीआरसी 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>लिफ़ाफ़ा पीआरसी 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>लिफ़ाफ़ा पीआरसी 10</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>लिफ़ाफ़ा पर्सनल</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>लिफ़ाफ़ा यूएस 9</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>लिफ़ाफ़ा यूएस 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>लिफ़ाफ़ा यूएस 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>लिफ़ाफ़ा यूएस 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>लिफ़ाफ़ा यूएस 14</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>एग्ज़ीक्यूटिव (7.5 × 10 इंच)</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>एग्ज़ीक्यूटिव (7.25 × 10.5 इंच)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>फ़ैन-फ़ोल्ड जर्मन (8.5 × 12 इंच)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>फ़ैन-फ़ोल्ड जर्मन लीगल (8.5 × 13 इंच)</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>फ़ैन-फ़ोल्ड यूएस (14.875 × 11 इंच)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>फ़ोलियो (8.27 × 13 इंच)</translation>
    </message>
    <message>
        <source>JIS B0</source>
        <translation>जेआईएस B0</translation>
    </message>
    <message>
        <source>JIS B1</source>
        <translation>जेआईएस B1</translation>
    </message>
    <message>
        <source>JIS B2</source>
        <translation>जेआईएस B2</translation>
    </message>
    <message>
        <source>JIS B3</source>
        <translation>जेआईएस B3</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>जेआईएस B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>जेआईएस B5</translation>
    </message>
    <message>
        <source>JIS B6</source>
        <translation>जेआईएस B6</translation>
    </message>
    <message>
        <source>JIS B7</source>
        <translation>जेआईएस B7</translation>
    </message>
    <message>
        <source>JIS B8</source>
        <translation>जेआईएस B8</translation>
    </message>
    <message>
        <source>JIS B9</source>
        <translation>जेआईएस B9</translation>
    </message>
    <message>
        <source>JIS B10</source>
        <translation>जेआईएस B10</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>लेजर / एएनएसआई बी</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>लीगल</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>लीगल एक्स्ट्रा</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>लेटर / एएनएसआई ए</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>लेटर एक्स्ट्रा</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>लेटर प्लस</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>लेटर छोटा</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>पीआरसी 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>पीआरसी 32K</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>पीआरसी 32K बड़ा</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>पोस्टकार्ड</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>क्वार्टो</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>स्टेटमेंट</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>सुपर ए</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>सुपर बी</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>टैब्लॉइड / एएनएसआई बी</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>टैब्लॉइड एक्स्ट्रा</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1×1)</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2×1)</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2×2)</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2×3)</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3×3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4×4)</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>बाएँ से दाएँ, ऊपर से नीचे</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>बाएँ से दाएँ, नीचे से ऊपर</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>दाएँ से बाएँ, नीचे से ऊपर</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>दाएँ से बाएँ, ऊपर से नीचे</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>नीचे से ऊपर, बाएँ से दाएँ</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>नीचे से ऊपर, दाएँ से बाएँ</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>ऊपर से नीचे, बाएँ से दाएँ</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>ऊपर से नीचे, दाएँ से बाएँ</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>प्रिंट पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>अगला पृष्ठ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>पिछला पृष्ठ</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>पहला पृष्ठ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>अंतिम पृष्ठ</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>पूरी चौड़ाई</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>पूरा पृष्ठ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>बड़ा करें</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>पोर्ट्रेट</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>लैंडस्केप</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>एक पृष्ठ दिखाएँ</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>आमने-सामने के पृष्ठ दिखाएँ</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>सभी पृष्ठों का अवलोकन दिखाएँ</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>पृष्ठ सेटअप</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>पृष्ठ सेटअप</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>यहाँ तक स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>बायाँ किनारा</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>सबसे ऊपर</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>दायाँ किनारा</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>सबसे नीचे</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>एक पृष्ठ बाएँ</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>एक पृष्ठ ऊपर</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>एक पृष्ठ दाएँ</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>एक पृष्ठ नीचे</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>बाएँ स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>ऊपर स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>दाएँ स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>नीचे स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>बाईं ओर खिसकाएँ</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>दाईं ओर खिसकाएँ</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>You stand shorter than most, lean and wiry, and walk quickly with your head thrust slightly forward. Your coloring is ruddy or coppery, your eyes bright and searching, and a small scar on the brow or scalp is common.</source>
        <translation>आपका कद अधिकतर लोगों से छोटा होता है; शरीर दुबला-पतला पर गठीला, और चाल तेज़, सिर ज़रा आगे की ओर झुका हुआ। रंग में लालिमा या ताँबे जैसी आभा रहती है, आँखें चमकीली और कुछ खोजती-सी होती हैं, और भौंह या सिर पर कोई छोटा-सा निशान होना आम बात है।</translation>
    </message>
    <message>
        <source>You meet life head first, the way the Ram meets a rival. Mars, lord of your ascendant, lends you courage, drive and a hunger to start things. While others weigh the risks, you are already moving. That speed is your gift and your trap, since the facts sometimes arrive after you have acted. Plain speech comes naturally, and you expect plain dealing back. Injustice stirs you at once, and you defend the weaker side whatever it costs. Yours is a movable fire sign, so you start far more than you finish, and interest drains once the challenge is gone. Anger flares fast and dies just as fast, leaving no grudge behind. Long lines, committees and slow talkers test your nerves. Leading from the front suits you far better than following a plan made by others. Patience arrives late, usually taught by a few hard knocks. Company finds you warm, lively and refreshingly direct.</source>
        <translation>आप जीवन का सामना सीधे सिर भिड़ाकर करते हैं, जैसे मेढ़ा अपने प्रतिद्वंद्वी से भिड़ता है। आपका लग्नेश मंगल आपको साहस, जोश और हर नया काम शुरू करने की ललक देता है। दूसरे जब तक जोखिम तौलते हैं, आप चल पड़े होते हैं। यही तेज़ी आपकी खूबी भी है और आपका फंदा भी, क्योंकि कभी-कभी असल बात आपके कदम उठा लेने के बाद सामने आती है। साफ़ बात कहना आपका स्वभाव है, और बदले में आप भी सीधा-सच्चा व्यवहार चाहते हैं। अन्याय देखते ही आपका खून खौल उठता है, और कीमत चाहे जो हो, आप कमज़ोर पक्ष के साथ खड़े होते हैं। आपकी लग्न राशि अग्नि तत्व की चर राशि है, इसलिए आप जितने काम पूरे करते हैं उससे कहीं ज़्यादा शुरू करते हैं, और चुनौती खत्म होते ही रुचि भी चली जाती है। गुस्सा जितनी जल्दी भड़कता है, उतनी ही जल्दी ठंडा भी हो जाता है, और मन में कोई गाँठ नहीं छोड़ता। लंबी कतारें, समितियाँ और धीमे बोलने वाले लोग आपके धैर्य की परीक्षा लेते हैं। दूसरों की बनाई योजना के पीछे चलने के बजाय आगे रहकर अगुवाई करना आपको कहीं ज़्यादा रास आता है। धैर्य देर से आता है, और अक्सर जीवन की कुछ कड़ी ठोकरें ही उसे सिखाती हैं। लोगों के बीच आप गर्मजोशी से भरे, जीवंत और ताज़गी भरी साफ़गोई वाले लगते हैं।</translation>
    </message>
    <message>
        <source>You do best in work that rewards nerve and quick decisions: the army, police, surgery, engineering, metalwork, firefighting, sport or a business of your own. Money arrives quickly and leaves as quickly, so put savings aside before you can spend them.</source>
        <translation>आप उन कामों में सबसे अच्छा करते हैं जिनमें हिम्मत और तुरंत फ़ैसले की कद्र होती है: सेना, पुलिस, शल्य चिकित्सा, इंजीनियरिंग, धातु का काम, अग्निशमन, खेल या अपना निजी व्यवसाय। पैसा जितनी तेज़ी से आता है उतनी ही तेज़ी से चला भी जाता है, इसलिए खर्च करने का मौका मिलने से पहले ही बचत अलग रख दें।</translation>
    </message>
    <message>
        <source>You fall in love at first sight and court with fire and candor. A partner who stands up to you earns more respect than one who gives way. Quarrels flare and pass, clearing the air. Marriage stays happy while it keeps some adventure in it. Protective as a parent, you raise bold, independent children.</source>
        <translation>आपको पहली नज़र में प्यार हो जाता है, और आप पूरे जोश और खुलेपन से प्रेम जताते हैं। जो साथी आपके सामने डटकर खड़ा हो, वह झुक जाने वाले साथी से ज़्यादा आपका सम्मान पाता है। झगड़े भड़कते हैं और बीत जाते हैं, और माहौल साफ़ कर जाते हैं। जब तक विवाह में थोड़ा रोमांच बना रहे, तब तक वह सुखी रहता है। माता या पिता के रूप में आप बच्चों की ढाल बनते हैं, और उन्हें निडर व आत्मनिर्भर बनाते हैं।</translation>
    </message>
    <message>
        <source>Your head bears the strain: headaches, migraine, sinus trouble, fevers and knocks to the scalp. Cooling food and proper sleep calm a body that runs hot.</source>
        <translation>सारा दबाव आपके सिर पर पड़ता है: सिरदर्द, माइग्रेन, साइनस की तकलीफ़, बुखार और सिर पर चोट। आपका शरीर स्वभाव से गर्म रहता है; ठंडी तासीर वाला भोजन और भरपूर नींद उसे शांत रखते हैं।</translation>
    </message>
    <message>
        <source>Your frame is short and solid, with a thick neck, strong shoulders and a full, pleasant face. Large, gentle eyes and clear skin draw attention, and your voice is often your most attractive feature.</source>
        <translation>आपका कद छोटा और शरीर ठोस होता है; गर्दन मोटी, कंधे मज़बूत और चेहरा भरा-भरा व सुहावना। बड़ी, कोमल आँखें और साफ़ त्वचा ध्यान खींचती हैं, और अक्सर आपकी आवाज़ ही आपकी सबसे आकर्षक खूबी होती है।</translation>
    </message>
    <message>
        <source>You move through life at your own pace, as steady as the Bull and just as hard to hurry. Venus, your ruling planet, fills you with a love of comfort, beauty, good food and music. Fixed earth by nature, you decide slowly, and once decided you stay put. Loyalty runs deep, and a promise given is a promise kept. Practical sense tells you the true worth of things and of people. Sudden change unsettles you, while a trusted routine lets you flourish. Pushed too hard, you dig in your heels. Anger rises slowly in you but lands heavily when it comes. With those you love, you are tender, affectionate and generous. An eye for color and comfort turns any room into a pleasant home. Possessions, habits and old attachments are hard for you to let go. Friends value you as a calm listener who never gossips. Quiet evenings with a few people please you more than crowded parties.</source>
        <translation>आप जीवन में अपनी ही रफ़्तार से चलते हैं; बैल की तरह स्थिर, और उसी की तरह आपको हाँककर जल्दी नहीं चलाया जा सकता। आपका स्वामी ग्रह शुक्र आपमें सुख-सुविधा, सौंदर्य, अच्छे भोजन और संगीत के प्रति प्रेम भरता है। पृथ्वी तत्व की स्थिर राशि होने के कारण आप धीरे-धीरे निर्णय लेते हैं, और एक बार ठान लिया तो फिर टस से मस नहीं होते। आपकी वफ़ादारी गहरी होती है, और दिया हुआ वचन आप हर हाल में निभाते हैं। व्यावहारिक समझ आपको चीज़ों और लोगों, दोनों का असली मोल बता देती है। अचानक आए बदलाव आपको बेचैन कर देते हैं, जबकि जानी-पहचानी दिनचर्या में आप खूब फलते-फूलते हैं। ज़्यादा दबाव डाला जाए तो आप अड़ जाते हैं। आपको गुस्सा देर से आता है, पर जब आता है तो भारी पड़ता है। अपनों के साथ आप कोमल, स्नेही और उदार रहते हैं। रंगों और आराम की आपकी परख किसी भी कमरे को सुहाना घर बना देती है। अपनी चीज़ें, आदतें और पुराने लगाव छोड़ना आपके लिए कठिन होता है। मित्र आपको ऐसे शांत श्रोता के रूप में सराहते हैं जो कभी चुगली नहीं करता। भीड़-भाड़ वाली दावतों से ज़्यादा आपको कुछ गिने-चुने लोगों के साथ बिताई शांत शामें भाती हैं।</translation>
    </message>
    <message>
        <source>You prosper in work that builds lasting value: banking, finance, farming, real estate, jewelry, fashion, cooking, music and the beauty trade. Saving suits your temperament, and you like to see your money turned into land, a solid house and things of quality.</source>
        <translation>आपकी उन्नति उन कामों में होती है जिनसे टिकाऊ मूल्य बनता है: बैंकिंग, वित्त, खेती, ज़मीन-जायदाद, आभूषण, फ़ैशन, पाक कला, संगीत और सौंदर्य का व्यवसाय। बचत करना आपके स्वभाव के अनुकूल है, और आपको अपना पैसा ज़मीन, मज़बूत मकान और उम्दा चीज़ों में बदलते देखना अच्छा लगता है।</translation>
    </message>
    <message>
        <source>You love slowly, sensually and for keeps. Security, warmth and fidelity matter more to you in a partner than excitement. Jealousy can surface if your place in someone&apos;s heart seems threatened. Your marriage is usually stable and comfortable, and your children grow up in a secure, well-fed home.</source>
        <translation>आप धीरे-धीरे, तन-मन से और जीवन भर के लिए प्रेम करते हैं। साथी में आपके लिए रोमांच से ज़्यादा सुरक्षा, अपनापन और निष्ठा मायने रखते हैं। अगर किसी के दिल में अपनी जगह खतरे में लगे, तो आपमें ईर्ष्या जाग सकती है। आपका वैवाहिक जीवन प्रायः स्थिर और सुखद रहता है, और आपके बच्चे एक सुरक्षित, भरे-पूरे घर में पलते हैं।</translation>
    </message>
    <message>
        <source>You should mind the face and throat: tonsillitis, hoarseness, thyroid imbalance, a stiff neck and trouble with the teeth and gums. Sweets add weight fast.</source>
        <translation>आपको चेहरे और गले का ध्यान रखना चाहिए: टॉन्सिल की सूजन, गला बैठना, थायरॉइड का असंतुलन, गर्दन की अकड़न और दाँतों व मसूड़ों की तकलीफ़। मिठाई से वज़न तेज़ी से बढ़ता है।</translation>
    </message>
    <message>
        <source>You carry a slim, upright figure of middle height, with long arms and restless, expressive hands. A mobile face, a sharp nose, a clear, light complexion and bright, darting eyes give you a quick, birdlike alertness.</source>
        <translation>आपकी देह छरहरी और सीधी, कद मध्यम, बाँहें लंबी और हाथ चंचल व भाव-भरे होते हैं। हर भाव दिखाता चेहरा, तीखी नाक, साफ़ और गोरा रंग तथा चमकती, इधर-उधर दौड़ती आँखें आपको किसी पक्षी जैसी फुर्तीली चौकसी देती हैं।</translation>
    </message>
    <message>
        <source>You live through your mind, curious about everyone and everything. With Mercury ruling your rising sign, your thoughts and your tongue both run quick. Languages, puzzles, letters and news all fascinate you. The Twins of your sign show in the ease with which you argue both sides of a question, which makes choosing hard. An airy, dual sign, you need variety as others need food, and routine bores you within days. At a party you drift from group to group, collecting news and leaving laughter behind. Your friends come from every walk of life. Half-finished projects pile up because a new idea always beckons. Under strain you grow nervous, restless and changeable. Humor is your defense, used to ease tension and to keep others at a slight distance. Learning comes fast, and you pass it on gladly. Whatever the calendar says, part of you stays a student.</source>
        <translation>आप अपने दिमाग से जीते हैं, और हर व्यक्ति व हर चीज़ के बारे में जानने को उत्सुक रहते हैं। आपकी लग्न राशि का स्वामी बुध है, इसलिए आपके विचार और आपकी ज़बान, दोनों तेज़ चलते हैं। भाषाएँ, पहेलियाँ, चिट्ठियाँ और खबरें, सब आपको मोह लेती हैं। आपकी लग्न राशि के जुड़वाँ उस सहजता में दिखते हैं जिससे आप किसी प्रश्न के दोनों पक्षों की वकालत कर लेते हैं, और यही चुनाव को कठिन बना देता है। वायु तत्व की द्विस्वभाव राशि होने के कारण आपको विविधता की उतनी ही ज़रूरत है जितनी दूसरों को भोजन की, और बँधी-बँधाई दिनचर्या कुछ ही दिनों में आपको उबा देती है। किसी दावत में आप एक टोली से दूसरी टोली तक घूमते रहते हैं, खबरें बटोरते हैं और पीछे हँसी छोड़ जाते हैं। आपके मित्र जीवन के हर क्षेत्र से आते हैं। अधूरे काम जमा होते जाते हैं, क्योंकि कोई नया विचार हमेशा आपको पुकारता रहता है। तनाव में आप घबराए हुए, बेचैन और अस्थिर हो जाते हैं। हास्य आपकी ढाल है; इससे आप तनाव हल्का करते हैं और दूसरों को थोड़ी दूरी पर भी रखते हैं। आप जल्दी सीखते हैं, और जो सीखते हैं उसे खुशी-खुशी दूसरों तक पहुँचाते हैं। उम्र चाहे जो हो, आपके भीतर का एक हिस्सा हमेशा विद्यार्थी बना रहता है।</translation>
    </message>
    <message>
        <source>You shine in work that carries words and news: journalism, writing, teaching, translation, sales, advertising, broadcasting, trade and travel. Income often flows from two sources at once, and a simple budget keeps your lively spending in check.</source>
        <translation>आप उन कामों में चमकते हैं जिनमें शब्द और समाचार एक जगह से दूसरी जगह पहुँचते हैं: पत्रकारिता, लेखन, अध्यापन, अनुवाद, बिक्री, विज्ञापन, प्रसारण, व्यापार और यात्रा। आमदनी अक्सर एक साथ दो स्रोतों से आती है, और आय-व्यय का एक सीधा-सादा हिसाब आपके खुले हाथ के खर्च पर लगाम रखता है।</translation>
    </message>
    <message>
        <source>Your heart follows your head: a quick mind attracts you first, and a long talk is your idea of romance. Freedom and variety matter, so your partner must also be your best friend. Boredom cools you faster than any quarrel. Children find you a playful parent, and brothers and sisters stay lifelong companions.</source>
        <translation>आपका दिल आपके दिमाग के पीछे चलता है: सबसे पहले आपको तेज़ दिमाग आकर्षित करता है, और लंबी बातचीत ही आपकी नज़र में सच्चा प्रेमालाप है। स्वतंत्रता और विविधता आपके लिए मायने रखती हैं, इसलिए आपका जीवनसाथी आपका सबसे अच्छा मित्र भी होना चाहिए। कोई भी झगड़ा आपको उतनी जल्दी ठंडा नहीं करता जितनी जल्दी ऊब। बच्चों के साथ आप खेलने-हँसने वाले माता-पिता होते हैं, और भाई-बहन जीवन भर आपके साथी बने रहते हैं।</translation>
    </message>
    <message>
        <source>Your lungs, shoulders and arms need watching: coughs, bronchitis, asthma, a frozen shoulder and nerve pain down the arms. Fresh air and sound sleep steady you.</source>
        <translation>आपके फेफड़ों, कंधों और बाँहों पर नज़र रखने की ज़रूरत है: खाँसी, श्वास नली की सूजन, दमा, कंधे का जकड़ जाना और बाँहों में उतरता नसों का दर्द। ताज़ी हवा और गहरी नींद आपको संतुलित रखती हैं।</translation>
    </message>
    <message>
        <source>Your face is round and your complexion pale and moonlike, and your frame is of moderate height with a full chest. Soft, watchful eyes show every feeling, and your weight tends to rise and fall with your moods.</source>
        <translation>आपका चेहरा गोल, रंग चाँदनी-सा फीका और उजला, कद मध्यम और छाती भरी हुई होती है। कोमल, सजग आँखें हर भावना को प्रकट कर देती हैं, और आपका वज़न अक्सर मन के उतार-चढ़ाव के साथ घटता-बढ़ता है।</translation>
    </message>
    <message>
        <source>You feel your way through life, guided by the changeable Moon, ruler of your lagna. Home and family are the center of your world. As a watery sign, you absorb other people&apos;s moods before they say a word. Memory runs strong, and old photographs, family recipes and childhood places carry great weight. With strangers you keep the Crab&apos;s hard shell, saving your softness for those you trust. When someone you love is threatened, you defend them with astonishing tenacity. Your moods wax and wane like the Moon herself. Hurt feelings send you into a sulk or a silent retreat. Intuition rarely misleads you about people. A shrewd, thrifty streak surprises those who see only your gentleness. Rather than face a quarrel head on, you sidestep it and wait. Food, comfort and sympathy flow freely from your kitchen. A small circle of old friends suits you better than a crowd.</source>
        <translation>आप जीवन में भावनाओं के सहारे राह टटोलते हैं, और आपका मार्गदर्शक है आपका लग्नेश, परिवर्तनशील चंद्र। घर और परिवार आपकी दुनिया का केंद्र हैं। जल तत्व की राशि होने के कारण, दूसरे कुछ कहें उससे पहले ही आप उनके मन का हाल भाँप लेते हैं। आपकी स्मृति प्रबल होती है, और पुरानी तस्वीरें, घर के पारंपरिक व्यंजन और बचपन की जगहें आपके लिए बहुत मायने रखती हैं। अजनबियों के सामने आप केकड़े का कठोर खोल ओढ़े रहते हैं, और अपनी कोमलता उन्हीं के लिए बचाकर रखते हैं जिन पर भरोसा करते हैं। जब किसी प्रियजन पर संकट आता है, तो आप हैरान कर देने वाली दृढ़ता से उसकी रक्षा करते हैं। आपका मन स्वयं चंद्र की कलाओं की तरह घटता-बढ़ता रहता है। मन को ठेस लगे तो आप रूठ जाते हैं या चुपचाप अपने में सिमट जाते हैं। लोगों को परखने में आपका अंतर्मन शायद ही कभी चूकता है। जो लोग केवल आपकी कोमलता देखते हैं, वे आपकी चतुराई और किफ़ायत की आदत देखकर चकित रह जाते हैं। झगड़े का सीधा सामना करने के बजाय आप उससे कतराकर निकल जाते हैं और सही समय की प्रतीक्षा करते हैं। आपकी रसोई से भोजन, आराम और सहानुभूति खुले दिल से बँटती है। भीड़ के बजाय पुराने मित्रों का एक छोटा-सा दायरा आपको ज़्यादा रास आता है।</translation>
    </message>
    <message>
        <source>You thrive in work that nurtures or provides: nursing, midwifery, catering, hotels, teaching small children, social work, real estate, dairy, shipping or the family business. Thrift is instinctive, and you feel safe only once the roof over your head is your own.</source>
        <translation>आप उन कामों में आगे बढ़ते हैं जिनमें देखभाल करनी हो या दूसरों की ज़रूरतें पूरी करनी हों: नर्सिंग, प्रसूति सेवा, खान-पान का प्रबंध, होटल, छोटे बच्चों को पढ़ाना, समाज सेवा, ज़मीन-जायदाद, दुग्ध व्यवसाय, जहाज़रानी या पारिवारिक व्यवसाय। किफ़ायत आपके स्वभाव में है, और आप तभी निश्चिंत होते हैं जब सिर के ऊपर की छत अपनी हो।</translation>
    </message>
    <message>
        <source>You look for emotional safety before passion, and then you love deeply. Birthdays and anniversaries are never forgotten in your house. When you feel insecure, you may cling or brood. Marriage and a large family are central to your happiness, and your bond with your mother stays strong throughout life.</source>
        <translation>आप आवेग से पहले भावनात्मक सुरक्षा खोजते हैं, और फिर गहराई से प्रेम करते हैं। आपके घर में जन्मदिन और सालगिरह कभी भुलाए नहीं जाते। असुरक्षित महसूस करने पर आप साथी से चिपके रह सकते हैं या मन ही मन घुटते रह सकते हैं। विवाह और बड़ा परिवार आपकी खुशी की धुरी हैं, और माँ से आपका रिश्ता जीवन भर मज़बूत बना रहता है।</translation>
    </message>
    <message>
        <source>You feel worry first in your chest: tightness, colds that settle into coughs, acidity and fluid retention. Eat slowly, and have any breast lump checked early.</source>
        <translation>चिंता सबसे पहले आपकी छाती पर असर करती है: छाती में जकड़न, ऐसा जुकाम जो खाँसी बनकर टिक जाए, अम्लता और शरीर में पानी रुकना। धीरे-धीरे खाएँ, और स्तन में कोई भी गाँठ हो तो जल्दी जाँच करवाएँ।</translation>
    </message>
    <message>
        <source>Your height and bearing announce you before you speak: tall, broad in the chest and shoulders, and upright. A large head, a glowing complexion, thick hair like a mane and steady, tawny eyes give you a regal look.</source>
        <translation>आपके बोलने से पहले ही आपका कद और आपकी चाल-ढाल आपका परिचय दे देते हैं: लंबा कद, चौड़ी छाती और कंधे, और तना हुआ शरीर। बड़ा सिर, दमकता रंग, अयाल जैसे घने बाल और स्थिर, सुनहरी-भूरी आँखें आपको राजसी रूप देती हैं।</translation>
    </message>
    <message>
        <source>You were born to lead, and the Sun, king of the planets, makes sure people notice. Dignity is inborn in you, along with warmth, courage and a strong sense of honor. Loyal to the end, you expect the same loyalty back. Praise flows freely from you, and you enjoy receiving it just as much. Criticism stings more than you let on. Organizing, directing and inspiring others is where you feel most alive. Ignored, you can turn bossy or sulk like a king without a court. Celebration, ceremony and a touch of luxury delight you. Responsibility sits well on your shoulders, and your word is your bond. Fixed fire burns steadily in you: once your mind is made up, few arguments can shift it. When your pride is respected, you forgive readily. Like the Lion, you are magnanimous in victory and a formidable ally.</source>
        <translation>आप नेतृत्व करने के लिए जन्मे हैं, और ग्रहों का राजा सूर्य इस बात का ध्यान रखता है कि सबकी नज़र आप पर पड़े। गरिमा आपमें जन्मजात है, और उसके साथ गर्मजोशी, साहस और मान-सम्मान का गहरा बोध भी। आप अंत तक वफ़ादार रहते हैं, और बदले में वैसी ही वफ़ादारी चाहते हैं। आप खुलकर प्रशंसा करते हैं, और प्रशंसा पाना भी आपको उतना ही भाता है। आलोचना आपको जितना जताते हैं उससे कहीं ज़्यादा चुभती है। दूसरों को संगठित करने, दिशा देने और प्रेरित करने में ही आप सबसे ज़्यादा जीवंत महसूस करते हैं। अनदेखी हो तो आप हुक्म चलाने लगते हैं, या दरबार खो चुके राजा की तरह रूठ जाते हैं। उत्सव, समारोह और थोड़ा-सा ठाट-बाट आपको आनंद से भर देते हैं। ज़िम्मेदारी आपके कंधों पर खूब जँचती है, और आपका कहा पत्थर की लकीर होता है। अग्नि तत्व की स्थिर राशि होने से आपके भीतर आग एक-सी जलती रहती है: एक बार मन बना लिया, तो कम ही तर्क उसे डिगा पाते हैं। जब आपके स्वाभिमान का आदर हो, तो आप सहज ही क्षमा कर देते हैं। शेर की तरह आप जीत में उदार होते हैं, और जिसके पक्ष में खड़े हों, उसके लिए ज़बरदस्त सहारा।</translation>
    </message>
    <message>
        <source>Your place is where authority and visibility meet: government, administration, management, politics, the stage, film and any post at the head of a team. You spend lavishly on fine things and gifts, so let a trusted adviser keep something in reserve.</source>
        <translation>आपकी जगह वहाँ है जहाँ अधिकार भी हो और सबकी नज़र भी: सरकार, प्रशासन, प्रबंधन, राजनीति, रंगमंच, फ़िल्म और कोई भी पद जिसमें आप किसी दल के मुखिया हों। उम्दा चीज़ों और उपहारों पर आप दिल खोलकर खर्च करते हैं, इसलिए किसी भरोसेमंद सलाहकार को कुछ धन बचाकर रखने दें।</translation>
    </message>
    <message>
        <source>Your courtship is grand: flowers, gifts and declarations, all offered with passion. Admiration is your daily bread, and you need a partner you are proud to stand beside. Affection, respect and a little ceremony keep your marriage bright. Children may be few, but each one is cherished and championed.</source>
        <translation>आप शान से प्रेम निवेदन करते हैं: फूल, उपहार और खुला इज़हार, सब पूरे जोश के साथ। सराहना आपके लिए रोज़ की रोटी है, और आपको ऐसा साथी चाहिए जिसके साथ खड़े होने पर आपको गर्व हो। स्नेह, सम्मान और थोड़ी-सी धूमधाम आपके विवाह को उजला बनाए रखते हैं। संतान कम हो सकती है, पर हर बच्चे को भरपूर लाड़ और हर कदम पर आपका साथ मिलता है।</translation>
    </message>
    <message>
        <source>Your heart and stomach carry every strain: palpitations, high blood pressure, ulcers, acidity and an aching upper back. Pride pushes you too far; pace yourself.</source>
        <translation>हर तनाव का बोझ आपके हृदय और पेट पर पड़ता है: दिल की धड़कन तेज़ होना, उच्च रक्तचाप, पेट के छाले, अम्लता और पीठ के ऊपरी हिस्से में दर्द। स्वाभिमान आपको हद से आगे धकेल देता है; अपनी गति संभालकर चलें।</translation>
    </message>
    <message>
        <source>You are tall and slender, with neat, finely drawn features and a tidy appearance. Clear, observant eyes and a fresh, smooth complexion keep you looking youthful long after your friends have aged.</source>
        <translation>आप लंबे और छरहरे होते हैं, नैन-नक्श सुघड़ और बारीकी से तराशे हुए, और पहनावा सलीकेदार। साफ़, पैनी नज़र वाली आँखें और ताज़ा, चिकनी त्वचा आपको तब भी जवान दिखाती हैं जब आपके मित्रों पर उम्र दिखने लगती है।</translation>
    </message>
    <message>
        <source>You notice what others overlook, from a misplaced comma to a friend&apos;s unspoken worry. Mercury sharpens your mind into a precise, analytical tool. Modesty keeps your intelligence quiet until it is needed. Duty matters deeply, and being useful gives you real joy. Earthy and practical, you find calm in order, cleanliness and a plan for the day. Before acting, you analyze a problem from every angle. Self-criticism is your heaviest burden, and it can spill over onto those nearby. Worry comes too easily. People rely on your practical help and sound advice. Relaxing costs you more effort than working, and praise makes you uneasy. Shy at first, you become a steadfast friend once trust is earned. High standards guide everything you touch. Nothing pleases you more than a job done properly.</source>
        <translation>जो दूसरों की नज़र से छूट जाता है, वह आप देख लेते हैं, गलत जगह लगे अल्पविराम से लेकर किसी मित्र की अनकही चिंता तक। बुध आपकी बुद्धि को किसी सटीक औज़ार की तरह पैना और विश्लेषण में कुशल बनाता है। विनम्रता आपकी बुद्धिमानी को तब तक शांत रखती है जब तक उसकी ज़रूरत न पड़े। कर्तव्य आपके लिए बहुत मायने रखता है, और किसी के काम आकर आपको सच्चा आनंद मिलता है। पृथ्वी तत्व के प्रभाव से आप व्यावहारिक हैं, और आपको व्यवस्था, सफ़ाई और दिन की सोची-समझी योजना में सुकून मिलता है। कुछ भी करने से पहले आप समस्या को हर कोण से परखते हैं। आत्म-आलोचना आपका सबसे भारी बोझ है, और यह कभी-कभी आसपास के लोगों पर भी छलक पड़ती है। चिंता आपको बहुत आसानी से घेर लेती है। लोग आपकी व्यावहारिक मदद और ठोस सलाह पर भरोसा करते हैं। आपको काम करने से ज़्यादा मेहनत आराम करने में लगती है, और तारीफ़ से आप असहज हो जाते हैं। शुरू में आप संकोची रहते हैं, पर एक बार भरोसा जम जाए तो अटल मित्र बन जाते हैं। आप जो भी काम हाथ में लेते हैं, उसमें ऊँचे मानदंड आपकी राह तय करते हैं। ठीक ढंग से पूरे किए गए काम से बढ़कर आपको कुछ भी संतोष नहीं देता।</translation>
    </message>
    <message>
        <source>You excel in work that needs care and skill: accounting, auditing, editing, research, medicine, nutrition, pharmacy, statistics and any craft that demands precision. Money is handled prudently: you keep clear accounts, avoid debt and save patiently.</source>
        <translation>आप उन कामों में निपुण होते हैं जिनमें सावधानी और कौशल चाहिए: लेखा, लेखा-परीक्षा, संपादन, शोध, चिकित्सा, पोषण, औषधि निर्माण, सांख्यिकी और हर वह हुनर जिसमें बारीकी की माँग हो। पैसे को आप समझदारी से संभालते हैं: साफ़ हिसाब रखते हैं, कर्ज़ से बचते हैं और धैर्य से बचत करते हैं।</translation>
    </message>
    <message>
        <source>You court shyly and show love through thoughtful service rather than grand words. Sincerity, intelligence and good habits attract you in a partner. Exacting standards can delay marriage. Once committed, you are loyal and helpful, and you watch closely over your children&apos;s health and schooling.</source>
        <translation>आप झिझकते हुए प्रेम जताते हैं, और बड़े-बड़े शब्दों के बजाय सोच-समझकर की गई सेवा से अपना प्यार दिखाते हैं। साथी में आपको सच्चाई, बुद्धिमानी और अच्छी आदतें आकर्षित करती हैं। ऊँची कसौटियों के कारण विवाह में देर हो सकती है। एक बार रिश्ता जुड़ जाए तो आप वफ़ादार और मददगार रहते हैं, और बच्चों की सेहत और पढ़ाई पर बारीकी से नज़र रखते हैं।</translation>
    </message>
    <message>
        <source>Your abdomen mirrors your nerves: colic, constipation, food intolerances and an irritable bowel flare when you worry. Plain, regular meals and time off restore you.</source>
        <translation>आपका पेट आपकी घबराहट का आईना है: चिंता होते ही पेट में मरोड़, कब्ज़, कुछ चीज़ें न पचना और आँतों की गड़बड़ी उभर आती है। सादा, नियमित भोजन और काम से छुट्टी आपको फिर स्वस्थ कर देते हैं।</translation>
    </message>
    <message>
        <source>Your tall, graceful figure is well balanced, and your features are pleasing and symmetrical. A fair complexion, a charming smile, sometimes dimpled, and soft, friendly eyes make you easy to like.</source>
        <translation>आपकी लंबी, सलोनी काया सुंदर अनुपात में ढली होती है, और नैन-नक्श मनभावन व सुडौल होते हैं। गोरा रंग, मोहक मुस्कान जिसमें कभी-कभी गालों में गड्ढे पड़ते हैं, और कोमल, अपनेपन भरी आँखें आपको सहज ही सबका प्रिय बना देती हैं।</translation>
    </message>
    <message>
        <source>You weigh everything, as the Balance that stands for your sign suggests. Charm, tact and a refined taste in art, music and dress are gifts of Venus. Fairness is close to a religion for you, and you want everyone treated justly. Seeing every side of a question, you may take too long to decide. Harmony is precious, and you will go far to keep the peace. Sometimes that means telling people what they want to hear. Good company feeds your airy nature, and strangers quickly feel welcome with you. Love and friendship are ideals you take seriously. You work best in partnership, not alone. Yet when a principle is at stake, you turn surprisingly firm. Coarse manners and ugly surroundings upset your balance. Wherever you go, you bring grace and a sense of proportion.</source>
        <translation>आप हर बात को तौलते हैं, जैसा कि आपकी लग्न राशि का प्रतीक तराज़ू संकेत देता है। आकर्षण, व्यवहार-कुशलता और कला, संगीत व पहनावे की परिष्कृत रुचि आपको शुक्र से मिली देन हैं। न्याय आपके लिए लगभग धर्म के समान है, और आप चाहते हैं कि हर किसी के साथ निष्पक्ष व्यवहार हो। किसी प्रश्न के हर पहलू को देखने के कारण आप निर्णय लेने में बहुत समय लगा सकते हैं। आपसी तालमेल आपके लिए अनमोल है, और शांति बनाए रखने के लिए आप बहुत दूर तक जा सकते हैं। कभी-कभी इसका अर्थ होता है लोगों से वही कहना जो वे सुनना चाहते हैं। अच्छी संगत आपके वायु तत्व वाले स्वभाव को पोषण देती है, और अजनबी भी आपके पास जल्दी ही अपनापन महसूस करने लगते हैं। प्रेम और मित्रता आपके लिए ऐसे आदर्श हैं जिन्हें आप पूरी गंभीरता से लेते हैं। आप अकेले नहीं, साझेदारी में सबसे अच्छा काम करते हैं। फिर भी जब किसी सिद्धांत की बात आती है, तो आप आश्चर्यजनक रूप से दृढ़ हो जाते हैं। भद्दा व्यवहार और बदसूरत माहौल आपका संतुलन बिगाड़ देते हैं। आप जहाँ भी जाते हैं, अपने साथ शालीनता और संतुलन का भाव ले जाते हैं।</translation>
    </message>
    <message>
        <source>You suit work that calls for judgment, tact and taste: law, diplomacy, mediation, design, fashion, the arts, beauty, public relations and any firm run with a partner. Elegant living tempts you to spend, yet you keep your books balanced.</source>
        <translation>आपके लिए वे काम उपयुक्त हैं जिनमें विवेक, व्यवहार-कुशलता और सुरुचि चाहिए: कानून, कूटनीति, मध्यस्थता, डिज़ाइन, फ़ैशन, कलाएँ, सौंदर्य, जनसंपर्क और साझेदारी में चलने वाला कोई भी कारोबार। शानदार रहन-सहन आपको खर्च के लिए ललचाता है, फिर भी आप अपना हिसाब-किताब संतुलित रखते हैं।</translation>
    </message>
    <message>
        <source>You feel incomplete without a partner and are a romantic at heart. Courtesy, affection and equality are what you offer and what you expect. Marriage is central to your life and often brings good fortune. Your children learn manners, kindness and fair play at your table.</source>
        <translation>जीवनसाथी के बिना आप खुद को अधूरा महसूस करते हैं, और दिल से पूरे रूमानी हैं। शिष्टता, स्नेह और बराबरी, यही आप देते हैं और यही आप चाहते हैं। विवाह आपके जीवन का केंद्र है और अक्सर सौभाग्य लेकर आता है। आपके साथ भोजन करते-करते ही आपके बच्चे शिष्टाचार, दयालुता और निष्पक्षता सीख जाते हैं।</translation>
    </message>
    <message>
        <source>You need plenty of water, for the kidneys, bladder and lower back are delicate: urinary infections, stones, hernia and aches in the groin. Go easy on sweets.</source>
        <translation>आपको खूब पानी पीना चाहिए, क्योंकि आपके गुर्दे, मूत्राशय और कमर का निचला हिस्सा नाज़ुक हैं: मूत्र संक्रमण, पथरी, हर्निया और जाँघ के जोड़ में दर्द हो सकता है। मिठाई कम खाएँ।</translation>
    </message>
    <message>
        <source>You have a tall, strong, well-knit frame and a magnetic presence. Deep, penetrating eyes under heavy brows, a firm jaw and a dark or ruddy complexion make you hard to forget.</source>
        <translation>आपका शरीर लंबा, मज़बूत और गठा हुआ होता है, और आपकी उपस्थिति में चुंबक जैसा खिंचाव होता है। घनी भौंहों के नीचे गहरी, भेदती आँखें, मज़बूत जबड़ा और साँवला या लालिमा लिए रंग आपको भुलाना कठिन बना देते हैं।</translation>
    </message>
    <message>
        <source>You feel everything intensely and show far less than you feel. From Mars you draw formidable willpower and the nerve to endure what would break others. Trust is hard to win, but once given, your loyalty is absolute. Secrecy is second nature, and you reveal your plans only when ready. Pretense rarely fools you for long. Hidden truths draw you, whether in research, detective work or the human heart. Insecurity can make you jealous or possessive. Your anger is controlled, but its sting, like the Scorpion&apos;s, is sharp. In a fixed, watery sign, feelings set hard, so forgetting a wrong is harder for you than forgiving it. After a crisis you can rebuild your life from the ground up. A few deep bonds mean more to you than many easy ones. In emergencies you stay calm and brave. Whatever you take up, whether love, work or belief, you pursue with total commitment.</source>
        <translation>आप हर बात को तीव्रता से महसूस करते हैं, पर जितना महसूस करते हैं उससे बहुत कम जताते हैं। मंगल से आपको ज़बरदस्त इच्छाशक्ति और वह हौसला मिलता है जिससे आप वह सब सह लेते हैं जो दूसरों को तोड़ दे। आपका भरोसा जीतना कठिन है, पर एक बार भरोसा कर लिया तो आपकी निष्ठा अटूट होती है। बातें छिपाकर रखना आपके स्वभाव में रचा-बसा है, और आप अपनी योजनाएँ तभी खोलते हैं जब आप तैयार हों। दिखावा आपको देर तक धोखे में नहीं रख पाता। छिपे हुए सच आपको खींचते हैं, चाहे वे शोध में हों, जासूसी में या मनुष्य के हृदय में। असुरक्षा की भावना आपको ईर्ष्यालु या अधिकार जताने वाला बना सकती है। आपका गुस्सा काबू में रहता है, पर बिच्छू की तरह उसका डंक तीखा होता है। जल तत्व की स्थिर राशि में भावनाएँ गहरे जम जाती हैं, इसलिए किसी की गलती माफ़ करना आपके लिए आसान है, पर उसे भूलना कठिन। किसी संकट के बाद आप अपना जीवन नींव से फिर खड़ा कर सकते हैं। आपके लिए बहुत-से हल्के-फुल्के रिश्तों से ज़्यादा मायने कुछ गहरे रिश्ते रखते हैं। आपात स्थिति में आप शांत और निडर रहते हैं। प्रेम हो, काम हो या आस्था, आप जो भी अपनाते हैं, उसे पूरी लगन से निभाते हैं।</translation>
    </message>
    <message>
        <source>Your nerve and depth suit surgery, research, investigation, psychology, the armed services, mining, occult studies and insurance. Shrewd and private about money, you manage shared funds, taxes and inheritances well.</source>
        <translation>आपका हौसला और आपकी गहराई शल्य चिकित्सा, शोध, जाँच-पड़ताल, मनोविज्ञान, सशस्त्र सेनाओं, खनन, गूढ़ विद्याओं और बीमा के क्षेत्र के अनुकूल हैं। पैसे के मामले में आप चतुर हैं और बात अपने तक रखते हैं, और साझा धन, कर और विरासत का प्रबंध बखूबी करते हैं।</translation>
    </message>
    <message>
        <source>You love with total intensity and expect complete loyalty in return. Magnetic and sensual, you choose a partner slowly and carefully. Jealousy and possessiveness are the real tests of your marriage. Children bind you deeply, and you guard them fiercely.</source>
        <translation>आप पूरी तीव्रता से प्रेम करते हैं और बदले में पूरी वफ़ादारी चाहते हैं। आपमें चुंबक जैसा आकर्षण और गहरी कामना है, फिर भी आप साथी को धीरे-धीरे और सावधानी से चुनते हैं। ईर्ष्या और अधिकार-भाव ही आपके विवाह की असली परीक्षा हैं। बच्चों से आपका गहरा जुड़ाव होता है, और आप जी-जान से उनकी रक्षा करते हैं।</translation>
    </message>
    <message>
        <source>Your genitalia and urinary tract are sensitive: infections, menstrual or prostate trouble, piles and fistula. Bottled-up feelings harm you, so let them out.</source>
        <translation>आपके जननांग और मूत्र मार्ग संवेदनशील हैं: संक्रमण, मासिक धर्म या प्रोस्टेट की तकलीफ़, बवासीर और भगंदर। मन में दबाई भावनाएँ आपको नुकसान पहुँचाती हैं, इसलिए उन्हें बाहर आने दें।</translation>
    </message>
    <message>
        <source>You look athletic and well proportioned, of average height, with strong thighs and a long face. A high forehead, a golden-brown complexion and bright, cheerful eyes invite people to trust you.</source>
        <translation>आप खिलाड़ी जैसे चुस्त और सुडौल दिखते हैं; कद औसत, जाँघें मज़बूत और चेहरा लंबा। ऊँचा माथा, सुनहरा-भूरा रंग और चमकती, प्रसन्न आँखें लोगों को आप पर भरोसा करने का न्योता देती हैं।</translation>
    </message>
    <message>
        <source>Your outlook is optimistic, candid and hungry for wide horizons. Jupiter, the great teacher among the planets, draws your mind toward religion, law and higher learning. You would trade comfort for freedom without a second thought. Honesty is sacred, even when it comes out as bluntness. Words sometimes leave your mouth before thought catches up, and feelings get bruised. Generosity and a quick pardon follow just as fast. A ready laugh and an inspiring vision draw people to your side. Enthusiasm can make you promise more than you can deliver. A dual fire sign, you grow restless when confined for long. Teachers and traditions earn your respect, even while you question them. You love sport, adventure and animals, horses above all. As the Archer&apos;s arrow flies at a distant mark, your hope stays fixed on the future long after others lose heart.</source>
        <translation>आपकी सोच आशावादी और खरी है, और हमेशा दूर-दूर तक फैले क्षितिज खोजती है। ग्रहों में महान शिक्षक कहलाने वाला गुरु आपके मन को धर्म, कानून और उच्च शिक्षा की ओर ले जाता है। आज़ादी के लिए आप बिना दोबारा सोचे सुख-सुविधा छोड़ सकते हैं। ईमानदारी आपके लिए पवित्र है, भले ही वह कभी-कभी मुँहफट बात बनकर निकले। कभी-कभी शब्द सोच से पहले ही मुँह से निकल जाते हैं, और किसी का दिल दुख जाता है। उतनी ही तेज़ी से उदारता और क्षमा भी पीछे-पीछे आ जाती हैं। आपकी खुली हँसी और प्रेरक सपने लोगों को आपकी ओर खींच लाते हैं। उत्साह में आप उससे ज़्यादा वादा कर बैठते हैं जितना निभा सकते हैं। अग्नि तत्व की द्विस्वभाव राशि होने के कारण, लंबे समय तक बँधे रहने पर आप बेचैन हो उठते हैं। शिक्षक और परंपराएँ आपका सम्मान पाते हैं, भले ही आप उन पर सवाल भी उठाते रहें। आपको खेल, साहसिक कारनामे और पशु प्रिय हैं, और घोड़े सबसे ज़्यादा। जैसे धनुर्धर का तीर दूर के निशाने की ओर उड़ता है, वैसे ही आपकी आशा भविष्य पर टिकी रहती है, तब भी जब दूसरे कब के हिम्मत हार चुके हों।</translation>
    </message>
    <message>
        <source>You make a fine teacher, lawyer, priest, professor, publisher, travel guide, coach or adviser, and you prosper in foreign trade. Open-handed with money, you may gamble on hope, yet fortune often favors you, especially through learning and long journeys.</source>
        <translation>आप बढ़िया शिक्षक, वकील, पुरोहित, प्राध्यापक, प्रकाशक, यात्रा-मार्गदर्शक, प्रशिक्षक या सलाहकार बनते हैं, और विदेश व्यापार में खूब उन्नति करते हैं। पैसे के मामले में आप खुले हाथ वाले हैं और उम्मीद के भरोसे दाँव लगा सकते हैं, फिर भी भाग्य अक्सर आपका साथ देता है, खासकर विद्या और लंबी यात्राओं के ज़रिए।</translation>
    </message>
    <message>
        <source>You are a cheerful, adventurous lover who needs plenty of room to roam. A partner who shares your ideals and your love of travel wins your heart. Marriage may follow a period of wandering, but your commitment, once given, is sincere. Your children receive freedom to grow and a lifelong love of learning.</source>
        <translation>प्रेम में आप हँसमुख और साहसी हैं, और आपको घूमने-फिरने के लिए खुली जगह चाहिए। जो साथी आपके आदर्शों और यात्रा के शौक में सहभागी हो, वही आपका दिल जीतता है। विवाह शायद कुछ समय की भटकन के बाद हो, पर एक बार दिया गया आपका वचन सच्चा होता है। आपके बच्चों को बढ़ने की आज़ादी और जीवन भर के लिए सीखने की लगन मिलती है।</translation>
    </message>
    <message>
        <source>You put heavy demands on hips and thighs: sciatica, hip pain and injuries from sport or falls. Rich food burdens the liver, so eat moderately and keep moving.</source>
        <translation>आप अपने कूल्हों और जाँघों से बहुत काम लेते हैं: साइटिका, कूल्हे का दर्द और खेल में या गिरने से लगी चोटें। गरिष्ठ भोजन जिगर पर बोझ डालता है, इसलिए संयम से खाएँ और चलते-फिरते रहें।</translation>
    </message>
    <message>
        <source>Your body is lean and bony, of medium height, with a narrow face and strong features. Deep-set, serious eyes and a dusky complexion make you look older in youth, yet the later years treat you kindly.</source>
        <translation>आपका शरीर दुबला और हड्डीदार, कद मध्यम, चेहरा पतला और नैन-नक्श उभरे हुए होते हैं। गहरी धँसी, गंभीर आँखें और साँवला रंग आपको जवानी में उम्र से बड़ा दिखाते हैं, पर ढलती उम्र आप पर मेहरबान रहती है।</translation>
    </message>
    <message>
        <source>You climb toward your goals step by step, with the patience Saturn gives to those it rules. Responsibility comes to you early and never quite leaves. Tradition, order and hard-won experience earn your respect. Among strangers you stay reserved and slow to show feeling. That caution is often taken for coldness. A dry, quiet wit surprises those who get to know you. Few people outwork you. Worry about the future can tip into gloom. Discipline and prudence make you hard to discourage. Your promises hold, and so does your dignity. Respect matters more to you than popularity. The Crocodile of your sign waits motionless until the moment is right, and so do you. Ambition, for you, is a long game played over decades. The years make you warmer, freer and happier.</source>
        <translation>आप कदम-दर-कदम अपने लक्ष्यों की ओर चढ़ते हैं, उस धैर्य के साथ जो शनि अपने अधीन जातकों को देता है। ज़िम्मेदारी आप पर जल्दी आ जाती है और फिर कभी पूरी तरह साथ नहीं छोड़ती। परंपरा, व्यवस्था और कठिनाई से कमाया अनुभव आपका सम्मान पाते हैं। अजनबियों के बीच आप संकोची रहते हैं और भावनाएँ जल्दी ज़ाहिर नहीं करते। इस सावधानी को अक्सर रूखापन समझ लिया जाता है। जो आपको करीब से जानते हैं, वे आपके दबे-दबे, चुटीले हास्य से चकित रह जाते हैं। मेहनत में आपसे आगे निकलने वाले कम ही होते हैं। भविष्य की चिंता कभी-कभी उदासी में बदल जाती है। अनुशासन और दूरदर्शिता के कारण आपका हौसला तोड़ना आसान नहीं। आपके वादे टिकते हैं, और आपकी गरिमा भी। आपके लिए लोकप्रियता से ज़्यादा सम्मान मायने रखता है। आपकी लग्न राशि का मगरमच्छ सही मौके तक बिना हिले-डुले प्रतीक्षा करता है, और आप भी ऐसा ही करते हैं। आपके लिए महत्वाकांक्षा एक लंबा खेल है, जो दशकों तक खेला जाता है। उम्र के साथ आप और अधिक स्नेही, खुले और प्रसन्न होते जाते हैं।</translation>
    </message>
    <message>
        <source>You rise through administration, government service, management, engineering, construction, mining, agriculture and any organization with a clear ladder to climb. Careful, even frugal, with money, you build wealth slowly and securely.</source>
        <translation>आप प्रशासन, सरकारी सेवा, प्रबंधन, इंजीनियरिंग, निर्माण, खनन, कृषि और ऐसे किसी भी संगठन में ऊपर उठते हैं जहाँ तरक्की की सीढ़ी साफ़ दिखती हो। पैसे के मामले में सावधान, बल्कि किफ़ायती होने के कारण आप धीरे-धीरे और सुरक्षित ढंग से धन जोड़ते हैं।</translation>
    </message>
    <message>
        <source>You approach love cautiously and take courtship seriously. Dependability and good standing matter in a partner, and you may marry late or choose someone much older or younger. Once married, you are faithful and dutiful. A firm but caring parent, you teach your children discipline and thrift.</source>
        <translation>आप प्रेम में सावधानी से कदम रखते हैं और प्रेम निवेदन को गंभीरता से लेते हैं। साथी की विश्वसनीयता और समाज में उसकी साख आपके लिए मायने रखती हैं, और हो सकता है कि आपका विवाह देर से हो या आप अपने से काफ़ी बड़े या छोटे साथी को चुनें। विवाह के बाद आप निष्ठावान और कर्तव्यपरायण रहते हैं। सख्त पर स्नेही माता-पिता के रूप में आप बच्चों को अनुशासन और किफ़ायत सिखाते हैं।</translation>
    </message>
    <message>
        <source>Your knees are the weak link: stiffness, injuries, arthritis and rheumatism, with dry skin and aching bones in the cold. Warmth and gentle exercise keep you supple.</source>
        <translation>आपके घुटने आपकी कमज़ोर कड़ी हैं: जकड़न, चोट, गठिया और वात रोग, और सर्दी में रूखी त्वचा व दुखती हड्डियाँ। गर्माहट और हल्का व्यायाम आपको लचीला बनाए रखते हैं।</translation>
    </message>
    <message>
        <source>You are short and compactly built, with a firm, well-formed body and an open, distinctive face. Clear, thoughtful eyes, a warm brown complexion and a slightly unusual sense of style make you stand out in any crowd.</source>
        <translation>आपका कद छोटा और बदन कसा हुआ, सुगठित और सुडौल होता है, और चेहरा खुला व अलग पहचान वाला। साफ़, विचारशील आँखें, खिलता हुआ गेहुँआ रंग और पहनावे का थोड़ा अनोखा अंदाज़ आपको किसी भी भीड़ में अलग दिखाते हैं।</translation>
    </message>
    <message>
        <source>You think for yourself and follow no crowd. Saturn puts steel into your ideals through patience, persistence and a serious conscience. Your mind is scientific and inventive, often ahead of its time. Friendly with everyone, you stay close to only a few. Truth, fairness and freedom outrank comfort in your scheme of things. People sometimes read your reflective silence as aloofness. Principles and friends receive the same steady loyalty. Fixed air makes your opinions firm: once you have reasoned something through, no one can argue you out of it. Groups, causes and societies that work for change draw you in. Nobody tells you what to feel. Humanity at large often gets more of your warmth than the people nearest you. What you know, you pour out freely for the good of all, as the Water Carrier pours from his pot.</source>
        <translation>आप अपने दिमाग से सोचते हैं और भीड़ के पीछे नहीं चलते। शनि धैर्य, लगन और गंभीर अंतरात्मा के ज़रिए आपके आदर्शों को फ़ौलादी मज़बूती देता है। आपका मन वैज्ञानिक और आविष्कारशील है, अक्सर अपने समय से आगे। आप सबसे मित्रता रखते हैं, पर करीब केवल कुछ ही लोगों के रहते हैं। आपकी नज़र में सच, निष्पक्षता और स्वतंत्रता सुख-सुविधा से कहीं ऊपर हैं। लोग कभी-कभी आपकी विचारमग्न चुप्पी को बेरुखी समझ बैठते हैं। सिद्धांतों और मित्रों, दोनों को आपकी एक-सी अटल निष्ठा मिलती है। वायु तत्व की स्थिर राशि आपकी राय को पक्का बनाती है: एक बार आपने किसी बात को तर्क से परख लिया, तो कोई बहस आपको उससे डिगा नहीं सकती। बदलाव के लिए काम करने वाले समूह, अभियान और संस्थाएँ आपको अपनी ओर खींचते हैं। आपको क्या महसूस करना है, यह कोई और तय नहीं करता। अक्सर आपकी आत्मीयता आपके सबसे करीबी लोगों से ज़्यादा पूरी मानवता के हिस्से आती है। जो कुछ आप जानते हैं, उसे सबके भले के लिए खुले हाथों उँडेल देते हैं, जैसे आपकी लग्न राशि का प्रतीक, घड़ा लिए पुरुष, जल उँडेलता है।</translation>
    </message>
    <message>
        <source>Your best fields are science, technology, engineering, research, astrology, aviation, social reform and work for large organizations or charities. Personal needs are modest, but friends and causes may drain your purse.</source>
        <translation>आपके लिए सबसे अच्छे क्षेत्र हैं विज्ञान, तकनीक, इंजीनियरिंग, शोध, ज्योतिष, विमानन, समाज सुधार और बड़े संगठनों या धर्मार्थ संस्थाओं के लिए काम। आपकी अपनी ज़रूरतें थोड़ी हैं, पर मित्र और आपके प्रिय उद्देश्य आपकी जेब खाली करवा सकते हैं।</translation>
    </message>
    <message>
        <source>You want a partner who is first a friend and an equal. Respect for your independence is essential, and possessiveness drives you away. Your marriage may look unconventional to others yet often lasts. Children are treated as individuals from the start, with tolerance and breadth of mind.</source>
        <translation>आपको ऐसा साथी चाहिए जो पहले मित्र हो और बराबरी का हो। आपकी स्वतंत्रता का सम्मान अनिवार्य है, और अधिकार जताने वाला व्यवहार आपको दूर कर देता है। दूसरों को आपका विवाह लीक से हटकर लग सकता है, फिर भी वह अक्सर लंबा चलता है। आप बच्चों को शुरू से ही स्वतंत्र व्यक्ति मानते हैं, और सहनशीलता व खुले मन से उनका पालन करते हैं।</translation>
    </message>
    <message>
        <source>You tend to poor circulation in the lower legs, with cramps in the calves, varicose veins, swelling and sprained ankles. Daily walks and warm socks help.</source>
        <translation>आपकी टाँगों के निचले हिस्से में रक्त संचार कमज़ोर रहने की प्रवृत्ति होती है; साथ में पिंडलियों में ऐंठन, नसों का फूलना, सूजन और टखनों में मोच की शिकायत रहती है। रोज़ की सैर और गर्म मोज़े मदद करते हैं।</translation>
    </message>
    <message>
        <source>Yours is a short, soft, rounded build with small hands and feet. Large, dreamy, often moist eyes, a pale, delicate complexion and a gentle, kindly face give you an air of quiet sympathy.</source>
        <translation>आपका कद छोटा, शरीर कोमल और गोलाई लिए होता है, और हाथ-पाँव छोटे। बड़ी, स्वप्निल, अक्सर नम-सी आँखें, फीका, नाज़ुक रंग और सौम्य, दयालु चेहरा आपको शांत सहानुभूति की आभा देते हैं।</translation>
    </message>
    <message>
        <source>You drift between this world and a world of dreams. Compassion, faith and a generous heart come from Jupiter, the benevolent ruler of your sign. The joys and sorrows of people around you soak into you like water into sand. Forgiveness comes easily, sometimes too easily. Saying no is one of your hardest tasks. Music, poetry, art and spiritual study nourish you. When life turns harsh, you may retreat or put off a hard choice. Water takes the shape of its vessel, and you adapt just as easily to almost any company. Trust is given freely, occasionally to those who do not deserve it. Two Fish swimming in opposite directions mark your sign, and you too feel pulled between duty and escape. Solitude restores you after a crowded day. Your gifts are many, but you seldom mention them. Helping others without thought of reward feels natural to you.</source>
        <translation>आप इस दुनिया और सपनों की दुनिया के बीच तैरते रहते हैं। करुणा, आस्था और उदार हृदय आपको अपनी लग्न राशि के कृपालु स्वामी गुरु से मिलते हैं। आसपास के लोगों के सुख-दुख आपमें ऐसे समा जाते हैं जैसे रेत में पानी। आप आसानी से माफ़ कर देते हैं, कभी-कभी ज़रूरत से ज़्यादा आसानी से। ‘ना’ कहना आपके लिए सबसे कठिन कामों में से एक है। संगीत, कविता, कला और आध्यात्मिक अध्ययन आपको पोषण देते हैं। जब जीवन कठोर हो उठता है, तो आप पीछे हट सकते हैं या कोई कठिन फ़ैसला टाल सकते हैं। जैसे पानी बर्तन का आकार ले लेता है, वैसे ही आप लगभग किसी भी संगत में आसानी से ढल जाते हैं। आप खुले दिल से भरोसा करते हैं, कभी-कभी उन पर भी जो इसके योग्य नहीं होते। आपकी लग्न राशि का प्रतीक उलटी दिशाओं में तैरती दो मछलियाँ हैं, और आप भी कर्तव्य और पलायन के बीच खिंचे रहते हैं। भीड़ भरे दिन के बाद एकांत आपको फिर से तरोताज़ा कर देता है। आपमें प्रतिभाएँ बहुत हैं, पर आप उनका ज़िक्र कम ही करते हैं। बिना किसी बदले की आशा के दूसरों की मदद करना आपको स्वाभाविक लगता है।</translation>
    </message>
    <message>
        <source>You flourish in caring and creative callings: medicine, nursing, charity, religion, music, film, poetry, photography and work near water, ships or hospitals. Generous and sometimes careless with money, you benefit from a practical adviser.</source>
        <translation>आप सेवा और सृजन से जुड़े कामों में फलते-फूलते हैं: चिकित्सा, नर्सिंग, दान-पुण्य के कार्य, धर्म, संगीत, फ़िल्म, कविता, फ़ोटोग्राफ़ी और जल, जहाज़ों या अस्पतालों से जुड़ा काम। पैसे के मामले में आप उदार और कभी-कभी लापरवाह होते हैं, इसलिए किसी व्यावहारिक सलाहकार से आपको लाभ होता है।</translation>
    </message>
    <message>
        <source>You give your whole heart in love, along with a tender imagination. A partner who understands your sensitivity and shares your dreams wins you completely. Idealizing the one you love can lead to disappointment. Kindness and sympathy make your marriage flourish, and your children know a patient, affectionate parent.</source>
        <translation>प्रेम में आप अपना पूरा दिल दे देते हैं, और साथ में अपनी कोमल कल्पना भी। जो साथी आपकी संवेदनशीलता को समझे और आपके सपनों में भागीदार बने, वह आपको पूरी तरह जीत लेता है। अपने प्रिय को आदर्श की मूर्ति बना लेना निराशा का कारण बन सकता है। दया और सहानुभूति से आपका विवाह फलता-फूलता है, और आपके बच्चे आपमें एक धैर्यवान, स्नेही माता या पिता पाते हैं।</translation>
    </message>
    <message>
        <source>You walk on your weak spot: bunions, corns, chilblains, gout and infections of the feet. Colds, fluid retention and sensitivity to drugs and alcohol are common too.</source>
        <translation>आपकी कमज़ोर जगह वही है जिस पर आप चलते हैं: पाँव के अँगूठे की हड्डी का उभार, गोखरू, ठंड से उँगलियों में सूजन, अँगूठे का गठिया और पाँवों के संक्रमण। सर्दी-जुकाम, शरीर में पानी रुकना और दवाओं व शराब के प्रति संवेदनशीलता भी आम हैं।</translation>
    </message>
</context>
<context>
    <name>RecentReadings</name>
    <message>
        <source>No recent readings</source>
        <translation>हाल का कोई फलादेश नहीं</translation>
    </message>
    <message>
        <source>No longer there, taken off the list: %1</source>
        <translation>अब मौजूद नहीं, सूची से हटाए गए: %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 (%2 में)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>खोलें… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Recent</source>
        <translation>हाल की फ़ाइलें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>बाहर निकलें (&amp;Q)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Rahu is the Moon&apos;s true node.</source>
        <translation>राहु की गणना चंद्र के स्पष्ट पात से की गई है।</translation>
    </message>
    <message>
        <source>Rahu is the Moon&apos;s mean node.</source>
        <translation>राहु की गणना चंद्र के मध्यम पात से की गई है।</translation>
    </message>
    <message>
        <source>Ascendant</source>
        <translation>लग्न</translation>
    </message>
    <message>
        <source>%1, %2, pada %3, house %4, navamsa %5</source>
        <translation>%1, %2, पाद %3, भाव %4, नवांश %5</translation>
    </message>
    <message>
        <source>, retrograde</source>
        <translation>, वक्री</translation>
    </message>
    <message>
        <source>Planets: </source>
        <translation>ग्रह: </translation>
    </message>
    <message>
        <source>The planets could not be computed for this birth.</source>
        <translation>इस जन्म के लिए ग्रहों की गणना नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>दशा</translation>
    </message>
    <message>
        <source>From</source>
        <translation>आरंभ</translation>
    </message>
    <message>
        <source>To</source>
        <translation>समाप्ति</translation>
    </message>
    <message>
        <source>Age at start</source>
        <translation>आरंभ के समय आयु</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>%1, from %2 to %3</source>
        <translation>%1, %2 से %3 तक</translation>
    </message>
    <message>
        <source>Rising signs</source>
        <translation>उदित राशियाँ</translation>
    </message>
    <message>
        <source>the runs of one ascendant sign from 00:00 to 23:59 on %1</source>
        <translation>%1 को 00:00 से 23:59 तक हर लग्न राशि की अवधि</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>अवधि</translation>
    </message>
    <message>
        <source>at birth</source>
        <translation>जन्म के समय</translation>
    </message>
    <message>
        <source>Birth Chart (North Indian): </source>
        <translation>जन्म कुंडली (उत्तर भारतीय): </translation>
    </message>
    <message>
        <source>Birth Chart (South Indian): </source>
        <translation>जन्म कुंडली (दक्षिण भारतीय): </translation>
    </message>
    <message>
        <source>The Moon and its periods could not be computed for this birth.</source>
        <translation>इस जन्म के लिए चंद्र और उसकी दशाओं की गणना नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Birth Details: </source>
        <translation>जन्म विवरण: </translation>
    </message>
    <message>
        <source>Moon And Periods: </source>
        <translation>चंद्र और दशाएँ: </translation>
    </message>
    <message>
        <source>Vimshottari Periods: </source>
        <translation>विंशोत्तरी दशाएँ: </translation>
    </message>
    <message>
        <source>%1, pada %2</source>
        <translation>%1, पाद %2</translation>
    </message>
    <message>
        <source>nakshatra %1</source>
        <translation>नक्षत्र %1</translation>
    </message>
    <message>
        <source>at birth %1</source>
        <translation>जन्म के समय %1</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>आज %1</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2। %3</translation>
    </message>
    <message>
        <source>Seen from the birthplace (topocentric Moon %1)</source>
        <translation>जन्म स्थान से देखने पर (स्थानकेंद्रीय चंद्र %1)</translation>
    </message>
    <message>
        <source>The balances at birth differ by %1.</source>
        <translation>जन्म के समय शेष दशाओं में %1 का अंतर है।</translation>
    </message>
    <message>
        <source>first</source>
        <translation>पहली</translation>
    </message>
    <message>
        <source>second</source>
        <translation>दूसरी</translation>
    </message>
    <message>
        <source>third</source>
        <translation>तीसरी</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1वीं</translation>
    </message>
    <message>
        <source>Today (%1) lies after this cycle, which ended on %2</source>
        <translation>आज (%1) इस चक्र के बाद पड़ता है, जो %2 को समाप्त हुआ</translation>
    </message>
    <message>
        <source>Today (%1) lies before this cycle, which starts on %2</source>
        <translation>आज (%1) इस चक्र से पहले पड़ता है, जो %2 को आरंभ होता है</translation>
    </message>
    <message>
        <source>%1: no period in the table is running today.</source>
        <translation>%1: तालिका की कोई भी दशा आज नहीं चल रही है।</translation>
    </message>
    <message>
        <source>its %1 repetition</source>
        <translation>इसकी %1 आवृत्ति में</translation>
    </message>
    <message>
        <source>the cycle before it</source>
        <translation>इससे पहले वाले चक्र में</translation>
    </message>
    <message>
        <source>%1 cycles before it</source>
        <translation>इससे %1 चक्र पहले</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 वर्ष</translation>
    </message>
    <message>
        <source>%1. The cycle repeats every %2 years: today falls in %3, from %4 to %5, and the rows marked &quot;%6&quot; run today, %7 after their dates.</source>
        <translation>%1। यह चक्र हर %2 वर्ष बाद फिर से आरंभ होता है: आज का दिन %3 पड़ता है, %4 से %5 तक, और ‘%6’ चिह्नित पंक्तियाँ आज चल रही हैं, अपने दिनांकों से %7 बाद।</translation>
    </message>
    <message>
        <source>%1. The cycle repeats every %2 years: today falls in %3, from %4 to %5, and the rows marked &quot;%6&quot; run today, %7 before their dates.</source>
        <translation>%1। यह चक्र हर %2 वर्ष बाद फिर से आरंभ होता है: आज का दिन %3 पड़ता है, %4 से %5 तक, और ‘%6’ चिह्नित पंक्तियाँ आज चल रही हैं, अपने दिनांकों से %7 पहले।</translation>
    </message>
    <message>
        <source>%1, no daylight saving</source>
        <translation>%1, ग्रीष्मकालीन समय नहीं</translation>
    </message>
    <message>
        <source>%1, daylight saving (%2)</source>
        <translation>%1, ग्रीष्मकालीन समय (%2)</translation>
    </message>
    <message>
        <source> N, </source>
        <translation> उत्तर, </translation>
    </message>
    <message>
        <source> S, </source>
        <translation> दक्षिण, </translation>
    </message>
    <message>
        <source> E</source>
        <translation> पूर्व</translation>
    </message>
    <message>
        <source> W</source>
        <translation> पश्चिम</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>दिनांक</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>निर्देशांक</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <source>before birth</source>
        <translation>जन्म से पहले</translation>
    </message>
    <message>
        <source>%1 y %2 m</source>
        <translation>%1 वर्ष %2 माह</translation>
    </message>
    <message>
        <source>today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>today, %1 y</source>
        <translation>आज, %1 वर्ष</translation>
    </message>
    <message>
        <source>Moon longitude</source>
        <translation>चंद्र भोगांश</translation>
    </message>
    <message>
        <source>Moon sign</source>
        <translation>चंद्र राशि</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>नक्षत्र</translation>
    </message>
    <message>
        <source>Periods at birth</source>
        <translation>जन्म के समय दशाएँ</translation>
    </message>
    <message>
        <source>Balance at birth</source>
        <translation>जन्म के समय शेष महादशा</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 के %1</translation>
    </message>
    <message>
        <source>Periods today</source>
        <translation>आज की दशाएँ</translation>
    </message>
    <message>
        <source>Next major period</source>
        <translation>अगली महादशा</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1, %2 से</translation>
    </message>
    <message>
        <source>Common: </source>
        <translation>सामान्य: </translation>
    </message>
    <message>
        <source>Vedic Name: </source>
        <translation>वैदिक नाम: </translation>
    </message>
    <message>
        <source>English Name: </source>
        <translation>अंग्रेज़ी नाम: </translation>
    </message>
    <message>
        <source>Rulling Planet / Lord: </source>
        <translation>स्वामी ग्रह: </translation>
    </message>
    <message>
        <source>Symbol: </source>
        <translation>प्रतीक: </translation>
    </message>
    <message>
        <source>Element / Inborn Nature: </source>
        <translation>तत्व / जन्मजात प्रकृति: </translation>
    </message>
    <message>
        <source>Sign Color: </source>
        <translation>राशि का रंग: </translation>
    </message>
    <message>
        <source>Sign Characteristics: </source>
        <translation>राशि की विशेषताएँ: </translation>
    </message>
    <message>
        <source>Type Of Sign: </source>
        <translation>राशि का प्रकार: </translation>
    </message>
    <message>
        <source>Gender: </source>
        <translation>लिंग: </translation>
    </message>
    <message>
        <source>Fruitful / Barren: </source>
        <translation>फलदायी / बंध्या: </translation>
    </message>
    <message>
        <source>Sign Caste: </source>
        <translation>राशि का वर्ण: </translation>
    </message>
    <message>
        <source>Sign Position: </source>
        <translation>राशि की स्थिति: </translation>
    </message>
    <message>
        <source>Constituent Characters: </source>
        <translation>घटक प्रकृति: </translation>
    </message>
    <message>
        <source>Part of the Body: </source>
        <translation>शरीर का अंग: </translation>
    </message>
    <message>
        <source>Physique And Looks: </source>
        <translation>कद-काठी और रूप-रंग: </translation>
    </message>
    <message>
        <source>Physique: </source>
        <translation>कद-काठी: </translation>
    </message>
    <message>
        <source>Looks: </source>
        <translation>रूप-रंग: </translation>
    </message>
    <message>
        <source>Human Nature: </source>
        <translation>स्वभाव: </translation>
    </message>
    <message>
        <source>Nature: </source>
        <translation>स्वभाव: </translation>
    </message>
    <message>
        <source>Career And Finance: </source>
        <translation>कार्यक्षेत्र और धन: </translation>
    </message>
    <message>
        <source>Love And Compatibility: </source>
        <translation>प्रेम और अनुकूलता: </translation>
    </message>
    <message>
        <source>Love And Domestic Life: </source>
        <translation>प्रेम और गृहस्थ जीवन: </translation>
    </message>
    <message>
        <source>Compatible with: </source>
        <translation>अनुकूल राशियाँ: </translation>
    </message>
    <message>
        <source>Not Compatible with: </source>
        <translation>प्रतिकूल राशियाँ: </translation>
    </message>
    <message>
        <source>Health: </source>
        <translation>स्वास्थ्य: </translation>
    </message>
    <message>
        <source>Lucky Days: </source>
        <translation>शुभ दिन: </translation>
    </message>
    <message>
        <source>Lucky Numbers: </source>
        <translation>शुभ अंक: </translation>
    </message>
    <message>
        <source>Best Direction: </source>
        <translation>शुभ दिशा: </translation>
    </message>
    <message>
        <source>Lucky Colors: </source>
        <translation>शुभ रंग: </translation>
    </message>
    <message>
        <source>Lucky Gemstone: </source>
        <translation>शुभ रत्न: </translation>
    </message>
    <message>
        <source>Best Period of Activity: </source>
        <translation>सक्रियता का श्रेष्ठ समय: </translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <translation>यह रिपोर्ट %1 द्वारा बनाई गई</translation>
    </message>
    <message>
        <source>The Swiss Ephemeris data files were not found or could not be read, so the planets come from its built-in analytic ephemeris: good to about a second of arc, but not the precision of the files.</source>
        <translation>स्विस एफ़ेमेरिस की डेटा फ़ाइलें नहीं मिलीं या पढ़ी नहीं जा सकीं, इसलिए ग्रहों की स्थिति उसकी अंतर्निहित गणितीय ग्रह-सारणी से ली गई है: लगभग एक विकला तक सही, पर फ़ाइलों जितनी सटीक नहीं।</translation>
    </message>
    <message>
        <source>Major period</source>
        <translation>महादशा</translation>
    </message>
    <message>
        <source>Sub-period</source>
        <translation>अंतर्दशा</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>वक्री</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>वार</translation>
    </message>
    <message>
        <source>Tithi</source>
        <translation>तिथि</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>योग</translation>
    </message>
    <message>
        <source>Karana</source>
        <translation>करण</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>सूर्योदय</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>सूर्यास्त</translation>
    </message>
    <message>
        <source>Ayanamsa: %1 (the program&apos;s own, within %2&quot; of Lahiri)</source>
        <translation>अयनांश: %1 (प्रोग्राम का अपना, लाहिड़ी से %2&quot; के भीतर)</translation>
    </message>
    <message>
        <source>, combust</source>
        <translation>, अस्त</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Divisional Charts: </source>
        <translation>वर्ग कुंडलियाँ: </translation>
    </message>
    <message>
        <source>Vargottama</source>
        <translation>वर्गोत्तम</translation>
    </message>
    <message>
        <source>Varga</source>
        <translation>वर्ग</translation>
    </message>
    <message>
        <source>retrograde return</source>
        <translation>वक्री वापसी</translation>
    </message>
    <message>
        <source>past the 100th birthday</source>
        <translation>100वें जन्मदिन के बाद तक</translation>
    </message>
    <message>
        <source>%1:%2 on %3, the birth&apos;s zone (UTC%4)</source>
        <translation>%3 को %1:%2 बजे, जन्म का क्षेत्र-समय (UTC%4)</translation>
    </message>
    <message>
        <source>Graha</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>भोगांश</translation>
    </message>
    <message>
        <source>From Lagna</source>
        <translation>लग्न से</translation>
    </message>
    <message>
        <source>From Moon</source>
        <translation>चंद्र से</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>चरण</translation>
    </message>
    <message>
        <source>begun before birth</source>
        <translation>जन्म से पहले आरंभ</translation>
    </message>
    <message>
        <source>Sade Sati %1</source>
        <translation>साढ़े साती %1</translation>
    </message>
    <message>
        <source>House from Moon</source>
        <translation>चंद्र से भाव</translation>
    </message>
    <message>
        <source>Whether Sade Sati runs on %1 cannot be said: Saturn&apos;s stays are counted from the birth to the 100th birthday.</source>
        <translation>%1 को साढ़े साती चल रही है या नहीं, यह नहीं कहा जा सकता: शनि के गोचर जन्म से 100वें जन्मदिन तक ही गिने जाते हैं।</translation>
    </message>
    <message>
        <source>On %1 Sade Sati is running: the %2 phase, Saturn in %3, until %4; this Sade Sati ends on %5.</source>
        <translation>%1 को साढ़े साती चल रही है: %2, शनि %3 में, %4 तक; यह साढ़े साती %5 को समाप्त होगी।</translation>
    </message>
    <message>
        <source>On %1 Sade Sati is not running.</source>
        <translation>%1 को साढ़े साती नहीं चल रही है।</translation>
    </message>
    <message>
        <source>The next Sade Sati begins on %1.</source>
        <translation>अगली साढ़े साती %1 को आरंभ होगी।</translation>
    </message>
    <message>
        <source>No further Sade Sati begins before the 100th birthday.</source>
        <translation>100वें जन्मदिन से पहले कोई और साढ़े साती आरंभ नहीं होती।</translation>
    </message>
    <message>
        <source>Saturn&apos;s dhaiya is running: Saturn in %1, house %2 from the Moon, until %3.</source>
        <translation>शनि की ढैय्या चल रही है: शनि %1 में, चंद्र से भाव %2, %3 तक।</translation>
    </message>
    <message>
        <source>At</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>Transits (Gochara): </source>
        <translation>गोचर: </translation>
    </message>
    <message>
        <source>Sade Sati: </source>
        <translation>साढ़े साती: </translation>
    </message>
    <message>
        <source>Saturn&apos;s Dhaiya: </source>
        <translation>शनि की ढैय्या: </translation>
    </message>
    <message>
        <source>The transits could not be computed for this birth and date.</source>
        <translation>इस जन्म और तिथि के लिए गोचर की गणना नहीं हो सकी।</translation>
    </message>
    <message>
        <source>%1: %2 ascendant</source>
        <translation>%1: %2 लग्न</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1:%2 on %3, the birthplace&apos;s clocks (UTC%4)</source>
        <translation>%3 को %1:%2 बजे, जन्म स्थान की घड़ियों से (UTC%4)</translation>
    </message>
    <message>
        <source>Lucky For %1 Rashi: </source>
        <translation>%1 राशि के लिए शुभ: </translation>
    </message>
    <message>
        <source>C</source>
        <translation>अस्त</translation>
    </message>
    <message>
        <source>Lucky For....Rashi: </source>
        <translation>आपकी राशि के लिए शुभ: </translation>
    </message>
</context>
<context>
    <name>SavedReading</name>
    <message>
        <source>Please Check The File.</source>
        <translation>कृपया फ़ाइल जाँचें।</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>&quot;%1&quot; belongs to another user, so nothing was saved. Choose another name or folder.</source>
        <translation>‘%1’ किसी दूसरे उपयोगकर्ता की फ़ाइल है, इसलिए कुछ भी सहेजा नहीं गया। कोई दूसरा नाम या फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link that belongs to another user, or lies in another user&apos;s folder, so nothing was saved. Choose another name or folder.</source>
        <translation>‘%1’ किसी दूसरे उपयोगकर्ता का लिंक है, या किसी दूसरे उपयोगकर्ता के फ़ोल्डर में है, इसलिए कुछ भी सहेजा नहीं गया। कोई दूसरा नाम या फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>डिस्क भर गई है</translation>
    </message>
    <message>
        <source>your share of the disk is used up</source>
        <translation>डिस्क पर आपका हिस्सा पूरा भर चुका है</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>फ़ाइल इस सिस्टम में अनुमत आकार से बड़ी हो जाती</translation>
    </message>
    <message>
        <source>you may not write there</source>
        <translation>आपको वहाँ लिखने की अनुमति नहीं है</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>डिस्क केवल पढ़ने के लिए है</translation>
    </message>
    <message>
        <source>its folder does not exist, or a link there leads nowhere</source>
        <translation>उसका फ़ोल्डर मौजूद नहीं है, या वहाँ का लिंक कहीं नहीं ले जाता</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>उसके पथ का एक भाग फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>वह एक फ़ोल्डर है</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>वह साधारण फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it is a link to a link, too many times over</source>
        <translation>वह लिंक से लिंक तक बहुत बार जाता है</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>नाम बहुत लंबा है</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>डिस्क ने त्रुटि बताई</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>सहेजते समय उसकी जगह कोई दूसरी फ़ाइल आ गई</translation>
    </message>
    <message>
        <source>its folder lets no new file take the old one&apos;s place, and writing over the old file itself could leave it half written. Save it in a folder you may write to</source>
        <translation>उसका फ़ोल्डर पुरानी फ़ाइल की जगह कोई नई फ़ाइल आने नहीं देता, और पुरानी फ़ाइल के ऊपर ही लिखने से वह आधी लिखी रह सकती है। इसे किसी ऐसे फ़ोल्डर में सहेजें जिसमें आप लिख सकते हैं</translation>
    </message>
    <message>
        <source>the file has other names (hard links), which a new file in its place would not share, and writing over it could leave it half written. Save it under a new name</source>
        <translation>फ़ाइल के दूसरे नाम (हार्ड लिंक) भी हैं, जो उसकी जगह आई नई फ़ाइल को नहीं मिलेंगे, और उसके ऊपर ही लिखने से वह आधी लिखी रह सकती है। इसे किसी नए नाम से सहेजें</translation>
    </message>
    <message>
        <source>its group or its other permissions cannot be given to a new file in its place, and writing over it could leave it half written. Save it under a new name</source>
        <translation>उसका समूह या उसकी दूसरी अनुमतियाँ उसकी जगह आने वाली नई फ़ाइल को नहीं दी जा सकतीं, और उसके ऊपर ही लिखने से वह आधी लिखी रह सकती है। इसे किसी नए नाम से सहेजें</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Application is already running</source>
        <translation>प्रोग्राम पहले से चल रहा है</translation>
    </message>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>इस सॉफ़्टवेयर का नया अपडेट उपलब्ध हो सकता है<byte value="xd"/>क्या आप अपडेट जाँचना चाहते हैं?</translation>
    </message>
    <message>
        <source>Could not hand the file %1 to the copy of the program that is already running.</source>
        <translation>फ़ाइल %1 पहले से चल रहे प्रोग्राम को नहीं सौंपी जा सकी।</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>you may not read it</source>
        <translation>आपको इसे पढ़ने की अनुमति नहीं है</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>इसे पढ़ा नहीं जा सकता (%1)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>यह UTF-8 पाठ नहीं है</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>पंक्ति %1 में एक नियंत्रण वर्ण है</translation>
    </message>
    <message>
        <source>line %1 is not a setting, a [section] or a comment</source>
        <translation>पंक्ति %1 न कोई सेटिंग है, न [खंड], न टिप्पणी</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>यह साधारण फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>यह 1 MiB से बड़ी है</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; were not read: %2. The file is left as it is, so the language, the recent readings and the other choices made now will not be kept. Correct the file, or remove it, to have them kept.</source>
        <translation>‘%1’ की सेटिंग पढ़ी नहीं गईं: %2। फ़ाइल जैसी थी वैसी ही छोड़ दी गई है, इसलिए भाषा, हाल के फलादेश और अभी किए गए दूसरे चुनाव याद नहीं रखे जाएँगे। उन्हें याद रखवाने के लिए फ़ाइल ठीक करें, या उसे हटा दें।</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>तुला</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>मीन</translation>
    </message>
</context>
<context>
    <name>SignAbbrev</name>
    <message>
        <source>Ari</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Tau</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Can</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Vir</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Lib</source>
        <translation>तुला</translation>
    </message>
    <message>
        <source>Sco</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Sag</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Aqu</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Pis</source>
        <translation>मीन</translation>
    </message>
</context>
<context>
    <name>SignTable</name>
    <message>
        <source>Mesha</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>The Ram</source>
        <translation>मेढ़ा</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>अग्नि</translation>
    </message>
    <message>
        <source>Red, Brown, Copper</source>
        <translation>लाल, भूरा, ताँबई</translation>
    </message>
    <message>
        <source>Movable</source>
        <translation>चर</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>पुरुष</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>रात</translation>
    </message>
    <message>
        <source>Barren</source>
        <translation>बंध्या</translation>
    </message>
    <message>
        <source>Kshatriya</source>
        <translation>क्षत्रिय</translation>
    </message>
    <message>
        <source>Dwara</source>
        <translation>द्वार</translation>
    </message>
    <message>
        <source>Mineral (Dhatu)</source>
        <translation>धातु (खनिज)</translation>
    </message>
    <message>
        <source>Monday, Tuesday</source>
        <translation>सोमवार, मंगलवार</translation>
    </message>
    <message>
        <source>9, 1</source>
        <translation>9, 1</translation>
    </message>
    <message>
        <source>East</source>
        <translation>पूर्व</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>मूँगा</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>सिर</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>छोटा कद</translation>
    </message>
    <message>
        <source>Leo, Sagittarius, Gemini, Aquarius, Libra</source>
        <translation>सिंह, धनु, मिथुन, कुंभ, तुला</translation>
    </message>
    <message>
        <source>Scorpio, Pisces, Cancer</source>
        <translation>वृश्चिक, मीन, कर्क</translation>
    </message>
    <message>
        <source>Vrishabha</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>The Bull</source>
        <translation>बैल</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <source>White</source>
        <translation>सफ़ेद</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>स्थिर</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>स्त्री</translation>
    </message>
    <message>
        <source>Semi-Fruitful</source>
        <translation>अर्ध-फलदायी</translation>
    </message>
    <message>
        <source>Vaisya</source>
        <translation>वैश्य</translation>
    </message>
    <message>
        <source>Bahya</source>
        <translation>बाह्य</translation>
    </message>
    <message>
        <source>Vegetable (Moola)</source>
        <translation>मूल (वनस्पति)</translation>
    </message>
    <message>
        <source>Thursday, Friday</source>
        <translation>गुरुवार, शुक्रवार</translation>
    </message>
    <message>
        <source>2, 8</source>
        <translation>2, 8</translation>
    </message>
    <message>
        <source>South</source>
        <translation>दक्षिण</translation>
    </message>
    <message>
        <source>Pink, Green</source>
        <translation>गुलाबी, हरा</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>हीरा</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>चेहरा</translation>
    </message>
    <message>
        <source>Cancer, Virgo, Scorpio, Capricorn, Pisces</source>
        <translation>कर्क, कन्या, वृश्चिक, मकर, मीन</translation>
    </message>
    <message>
        <source>Gemini, Aquarius, Libra</source>
        <translation>मिथुन, कुंभ, तुला</translation>
    </message>
    <message>
        <source>Mithuna</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>The Twins</source>
        <translation>जुड़वाँ</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>वायु</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>द्विस्वभाव</translation>
    </message>
    <message>
        <source>Sudra</source>
        <translation>शूद्र</translation>
    </message>
    <message>
        <source>Garbha</source>
        <translation>गर्भ</translation>
    </message>
    <message>
        <source>Animal (Jeeva)</source>
        <translation>जीव (प्राणी)</translation>
    </message>
    <message>
        <source>Monday, Wednesday</source>
        <translation>सोमवार, बुधवार</translation>
    </message>
    <message>
        <source>3, 7</source>
        <translation>3, 7</translation>
    </message>
    <message>
        <source>West</source>
        <translation>पश्चिम</translation>
    </message>
    <message>
        <source>Yellow, Purple, Blue</source>
        <translation>पीला, बैंगनी, नीला</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>पन्ना</translation>
    </message>
    <message>
        <source>Shoulders</source>
        <translation>कंधे</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>मध्यम कद</translation>
    </message>
    <message>
        <source>Aries, Leo, Libra, Sagittarius, Aquarius</source>
        <translation>मेष, सिंह, तुला, धनु, कुंभ</translation>
    </message>
    <message>
        <source>Taurus, Virgo, Capricorn</source>
        <translation>वृषभ, कन्या, मकर</translation>
    </message>
    <message>
        <source>Kataka</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>The Crab</source>
        <translation>केकड़ा</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>जल</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>गुलाबी</translation>
    </message>
    <message>
        <source>Fruitful</source>
        <translation>फलदायी</translation>
    </message>
    <message>
        <source>Brahmana</source>
        <translation>ब्राह्मण</translation>
    </message>
    <message>
        <source>Monday, Thursday</source>
        <translation>सोमवार, गुरुवार</translation>
    </message>
    <message>
        <source>2, 7, 9</source>
        <translation>2, 7, 9</translation>
    </message>
    <message>
        <source>North</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>White, Red, Yellow</source>
        <translation>सफ़ेद, लाल, पीला</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>मोती</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>छाती</translation>
    </message>
    <message>
        <source>Virgo, Scorpio, Capricorn, Pisces, Taurus</source>
        <translation>कन्या, वृश्चिक, मकर, मीन, वृषभ</translation>
    </message>
    <message>
        <source>Aries, Leo, Sagittarius</source>
        <translation>मेष, सिंह, धनु</translation>
    </message>
    <message>
        <source>Simha</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>The Lion</source>
        <translation>शेर</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>Sunday, Monday</source>
        <translation>रविवार, सोमवार</translation>
    </message>
    <message>
        <source>1, 4, 5, 9</source>
        <translation>1, 4, 5, 9</translation>
    </message>
    <message>
        <source>Orange, Red, Green</source>
        <translation>नारंगी, लाल, हरा</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>माणिक</translation>
    </message>
    <message>
        <source>Heart &amp; Stomach</source>
        <translation>हृदय और पेट</translation>
    </message>
    <message>
        <source>Tall</source>
        <translation>लंबा कद</translation>
    </message>
    <message>
        <source>Libra, Sagittarius, Aquarius, Aries, Gemini</source>
        <translation>तुला, धनु, कुंभ, मेष, मिथुन</translation>
    </message>
    <message>
        <source>Kanya</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>The Virgin</source>
        <translation>कुमारी कन्या</translation>
    </message>
    <message>
        <source>Multicolored</source>
        <translation>बहुरंगी</translation>
    </message>
    <message>
        <source>Wednesday, Friday</source>
        <translation>बुधवार, शुक्रवार</translation>
    </message>
    <message>
        <source>2, 3, 5, 6</source>
        <translation>2, 3, 5, 6</translation>
    </message>
    <message>
        <source>Abdomen</source>
        <translation>उदर</translation>
    </message>
    <message>
        <source>Scorpio, Capricorn, Pisces, Cancer</source>
        <translation>वृश्चिक, मकर, मीन, कर्क</translation>
    </message>
    <message>
        <source>Thula</source>
        <translation>तुला</translation>
    </message>
    <message>
        <source>The Balance</source>
        <translation>तराज़ू</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>काला</translation>
    </message>
    <message>
        <source>Friday, Wednesday, Thursday</source>
        <translation>शुक्रवार, बुधवार, गुरुवार</translation>
    </message>
    <message>
        <source>1, 2, 4</source>
        <translation>1, 2, 4</translation>
    </message>
    <message>
        <source>White, Green, Yellow</source>
        <translation>सफ़ेद, हरा, पीला</translation>
    </message>
    <message>
        <source>Lower Abdomen &amp; Groin</source>
        <translation>पेड़ू और जाँघ का जोड़</translation>
    </message>
    <message>
        <source>Sagittarius, Aquarius, Aries, Gemini, Leo</source>
        <translation>धनु, कुंभ, मेष, मिथुन, सिंह</translation>
    </message>
    <message>
        <source>Vrischika</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <translation>बिच्छू</translation>
    </message>
    <message>
        <source>Reddish Brown</source>
        <translation>कत्थई</translation>
    </message>
    <message>
        <source>Monday, Tuesday, Thursday</source>
        <translation>सोमवार, मंगलवार, गुरुवार</translation>
    </message>
    <message>
        <source>3, 7, 9</source>
        <translation>3, 7, 9</translation>
    </message>
    <message>
        <source>Brown, Red, Yellow, White</source>
        <translation>भूरा, लाल, पीला, सफ़ेद</translation>
    </message>
    <message>
        <source>External Genitalia</source>
        <translation>बाह्य जननांग</translation>
    </message>
    <message>
        <source>Capricorn, Pisces, Taurus, Cancer, Virgo</source>
        <translation>मकर, मीन, वृषभ, कर्क, कन्या</translation>
    </message>
    <message>
        <source>Dhanus</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <source>The Archer</source>
        <translation>धनुर्धर</translation>
    </message>
    <message>
        <source>Yellowish brown</source>
        <translation>पीलापन लिए भूरा</translation>
    </message>
    <message>
        <source>Sunday, Thursday</source>
        <translation>रविवार, गुरुवार</translation>
    </message>
    <message>
        <source>3, 5, 6, 8</source>
        <translation>3, 5, 6, 8</translation>
    </message>
    <message>
        <source>Yellow, Gray, Brown</source>
        <translation>पीला, स्लेटी, भूरा</translation>
    </message>
    <message>
        <source>Yellow Sapphire</source>
        <translation>पुखराज</translation>
    </message>
    <message>
        <source>Thighs</source>
        <translation>जाँघें</translation>
    </message>
    <message>
        <source>Aquarius, Aries, Gemini, Leo, Libra</source>
        <translation>कुंभ, मेष, मिथुन, सिंह, तुला</translation>
    </message>
    <message>
        <source>Makara</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>The Crocodile</source>
        <translation>मगरमच्छ</translation>
    </message>
    <message>
        <source>Saturday, Wednesday</source>
        <translation>शनिवार, बुधवार</translation>
    </message>
    <message>
        <source>6, 8, 9</source>
        <translation>6, 8, 9</translation>
    </message>
    <message>
        <source>Black, Blue</source>
        <translation>काला, नीला</translation>
    </message>
    <message>
        <source>Blue Sapphire</source>
        <translation>नीलम</translation>
    </message>
    <message>
        <source>Knees</source>
        <translation>घुटने</translation>
    </message>
    <message>
        <source>Pisces, Taurus, Cancer, Virgo, Scorpio</source>
        <translation>मीन, वृषभ, कर्क, कन्या, वृश्चिक</translation>
    </message>
    <message>
        <source>Kumbha</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>The Water Carrier</source>
        <translation>घड़ा लिए पुरुष</translation>
    </message>
    <message>
        <source>Deep Brown</source>
        <translation>गहरा भूरा</translation>
    </message>
    <message>
        <source>Thursday, Friday, Saturday</source>
        <translation>गुरुवार, शुक्रवार, शनिवार</translation>
    </message>
    <message>
        <source>2, 3, 7, 9</source>
        <translation>2, 3, 7, 9</translation>
    </message>
    <message>
        <source>Blue, Black</source>
        <translation>नीला, काला</translation>
    </message>
    <message>
        <source>Calves</source>
        <translation>पिंडलियाँ</translation>
    </message>
    <message>
        <source>Aquarius, Libra, Gemini</source>
        <translation>कुंभ, तुला, मिथुन</translation>
    </message>
    <message>
        <source>Meena</source>
        <translation>मीन</translation>
    </message>
    <message>
        <source>The Double Fish</source>
        <translation>दो मछलियाँ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Thursday, Monday, Tuesday</source>
        <translation>गुरुवार, सोमवार, मंगलवार</translation>
    </message>
    <message>
        <source>1, 3, 4</source>
        <translation>1, 3, 4</translation>
    </message>
    <message>
        <source>Pink, Cream</source>
        <translation>गुलाबी, क्रीम</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>पाँव</translation>
    </message>
    <message>
        <source>Taurus, Cancer, Virgo, Scorpio, Capricorn</source>
        <translation>वृषभ, कर्क, कन्या, वृश्चिक, मकर</translation>
    </message>
    <message>
        <source>Vedic name</source>
        <translation>वैदिक नाम</translation>
    </message>
    <message>
        <source>English name</source>
        <translation>अंग्रेज़ी नाम</translation>
    </message>
    <message>
        <source>Ruling planet</source>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>प्रतीक</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>तत्व</translation>
    </message>
    <message>
        <source>Sign color</source>
        <translation>राशि का रंग</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>राशि का प्रकार</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>लिंग</translation>
    </message>
    <message>
        <source>Best period of activity</source>
        <translation>सक्रियता का श्रेष्ठ समय</translation>
    </message>
    <message>
        <source>Fruitfulness</source>
        <translation>उर्वरता</translation>
    </message>
    <message>
        <source>Sign caste</source>
        <translation>राशि का वर्ण</translation>
    </message>
    <message>
        <source>Sign position</source>
        <translation>राशि की स्थिति</translation>
    </message>
    <message>
        <source>Constituent character</source>
        <translation>घटक प्रकृति</translation>
    </message>
    <message>
        <source>Lucky days</source>
        <translation>शुभ दिन</translation>
    </message>
    <message>
        <source>Lucky numbers</source>
        <translation>शुभ अंक</translation>
    </message>
    <message>
        <source>Best direction</source>
        <translation>शुभ दिशा</translation>
    </message>
    <message>
        <source>Lucky colors</source>
        <translation>शुभ रंग</translation>
    </message>
    <message>
        <source>Lucky gemstone</source>
        <translation>शुभ रत्न</translation>
    </message>
    <message>
        <source>Part of the body</source>
        <translation>शरीर का अंग</translation>
    </message>
    <message>
        <source>Physique</source>
        <translation>कद-काठी</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>स्वभाव</translation>
    </message>
    <message>
        <source>Career and finance</source>
        <translation>कार्यक्षेत्र और धन</translation>
    </message>
    <message>
        <source>Love and domestic life</source>
        <translation>प्रेम और गृहस्थ जीवन</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>स्वास्थ्य</translation>
    </message>
    <message>
        <source>Compatible with</source>
        <translation>अनुकूल राशियाँ</translation>
    </message>
    <message>
        <source>Not compatible with</source>
        <translation>प्रतिकूल राशियाँ</translation>
    </message>
</context>
<context>
    <name>Tithi</name>
    <message>
        <source>Pratipada</source>
        <translation>प्रतिपदा</translation>
    </message>
    <message>
        <source>Dwitiya</source>
        <translation>द्वितीया</translation>
    </message>
    <message>
        <source>Tritiya</source>
        <translation>तृतीया</translation>
    </message>
    <message>
        <source>Chaturthi</source>
        <translation>चतुर्थी</translation>
    </message>
    <message>
        <source>Panchami</source>
        <translation>पंचमी</translation>
    </message>
    <message>
        <source>Shashthi</source>
        <translation>षष्ठी</translation>
    </message>
    <message>
        <source>Saptami</source>
        <translation>सप्तमी</translation>
    </message>
    <message>
        <source>Ashtami</source>
        <translation>अष्टमी</translation>
    </message>
    <message>
        <source>Navami</source>
        <translation>नवमी</translation>
    </message>
    <message>
        <source>Dashami</source>
        <translation>दशमी</translation>
    </message>
    <message>
        <source>Ekadashi</source>
        <translation>एकादशी</translation>
    </message>
    <message>
        <source>Dwadashi</source>
        <translation>द्वादशी</translation>
    </message>
    <message>
        <source>Trayodashi</source>
        <translation>त्रयोदशी</translation>
    </message>
    <message>
        <source>Chaturdashi</source>
        <translation>चतुर्दशी</translation>
    </message>
    <message>
        <source>Purnima</source>
        <translation>पूर्णिमा</translation>
    </message>
    <message>
        <source>Amavasya</source>
        <translation>अमावस्या</translation>
    </message>
</context>
<context>
    <name>Transits</name>
    <message>
        <source>Rising</source>
        <translation>पहला (चढ़ती) चरण</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>दूसरा (मध्य) चरण</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>तीसरा (उतरती) चरण</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>गोचर</translation>
    </message>
    <message>
        <source>Sade Sati</source>
        <translation>साढ़े साती</translation>
    </message>
    <message>
        <source>Dhaiya</source>
        <translation>ढैय्या</translation>
    </message>
</context>
<context>
    <name>TransitsPage</name>
    <message>
        <source>Transits on</source>
        <translation>गोचर की तिथि</translation>
    </message>
    <message>
        <source>Birth (Rasi)</source>
        <translation>जन्म कुंडली</translation>
    </message>
    <message>
        <source>Gochara</source>
        <translation>गोचर</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>गोचर</translation>
    </message>
    <message>
        <source>Sade Sati on the date</source>
        <translation>तिथि पर साढ़े साती</translation>
    </message>
    <message>
        <source>Next Sade Sati</source>
        <translation>अगली साढ़े साती</translation>
    </message>
    <message>
        <source>Dhaiya on the date</source>
        <translation>तिथि पर ढैय्या</translation>
    </message>
    <message>
        <source>Sade Sati periods</source>
        <translation>साढ़े साती की अवधियाँ</translation>
    </message>
    <message>
        <source>Dhaiya</source>
        <translation>ढैय्या</translation>
    </message>
    <message>
        <source>Transits not computed</source>
        <translation>गोचर की गणना नहीं हुई</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>%1 को</translation>
    </message>
    <message>
        <source>Grahas at %1</source>
        <translation>ग्रह: %1</translation>
    </message>
    <message>
        <source>&amp;Transits on:</source>
        <translation>गोचर की तिथि (&amp;T):</translation>
    </message>
</context>
<context>
    <name>Vara</name>
    <message>
        <source>Ravivara</source>
        <translation>रविवार</translation>
    </message>
    <message>
        <source>Somavara</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <source>Mangalavara</source>
        <translation>मंगलवार</translation>
    </message>
    <message>
        <source>Budhavara</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <source>Guruvara</source>
        <translation>गुरुवार</translation>
    </message>
    <message>
        <source>Shukravara</source>
        <translation>शुक्रवार</translation>
    </message>
    <message>
        <source>Shanivara</source>
        <translation>शनिवार</translation>
    </message>
</context>
<context>
    <name>Varga</name>
    <message>
        <source>Rasi</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>होरा</translation>
    </message>
    <message>
        <source>Drekkana</source>
        <translation>द्रेष्काण</translation>
    </message>
    <message>
        <source>Chaturthamsa</source>
        <translation>चतुर्थांश</translation>
    </message>
    <message>
        <source>Saptamsa</source>
        <translation>सप्तांश</translation>
    </message>
    <message>
        <source>Navamsa</source>
        <translation>नवांश</translation>
    </message>
    <message>
        <source>Dasamsa</source>
        <translation>दशांश</translation>
    </message>
    <message>
        <source>Dwadasamsa</source>
        <translation>द्वादशांश</translation>
    </message>
    <message>
        <source>Shodasamsa</source>
        <translation>षोडशांश</translation>
    </message>
    <message>
        <source>Vimsamsa</source>
        <translation>विंशांश</translation>
    </message>
    <message>
        <source>Chaturvimsamsa</source>
        <translation>चतुर्विंशांश</translation>
    </message>
    <message>
        <source>Saptavimsamsa</source>
        <translation>सप्तविंशांश</translation>
    </message>
    <message>
        <source>Trimsamsa</source>
        <translation>त्रिंशांश</translation>
    </message>
    <message>
        <source>Khavedamsa</source>
        <translation>खवेदांश</translation>
    </message>
    <message>
        <source>Akshavedamsa</source>
        <translation>अक्षवेदांश</translation>
    </message>
    <message>
        <source>Shashtiamsa</source>
        <translation>षष्ट्यंश</translation>
    </message>
</context>
<context>
    <name>VargaTable</name>
    <message>
        <source>Divisional charts</source>
        <translation>वर्ग कुंडलियाँ</translation>
    </message>
</context>
<context>
    <name>Vimshottari</name>
    <message>
        <source>%1 year</source>
        <translation>%1 वर्ष</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 वर्ष</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 माह</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 माह</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 दिन</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 दिन</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Sunday</source>
        <translation>रविवार</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>मंगलवार</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>गुरुवार</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>शुक्रवार</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>शनिवार</translation>
    </message>
</context>
<context>
    <name>WindowLook</name>
    <message>
        <source>Product picture</source>
        <translation>उत्पाद का चित्र</translation>
    </message>
</context>
<context>
    <name>Yoga</name>
    <message>
        <source>Vishkambha</source>
        <translation>विष्कम्भ</translation>
    </message>
    <message>
        <source>Priti</source>
        <translation>प्रीति</translation>
    </message>
    <message>
        <source>Ayushman</source>
        <translation>आयुष्मान</translation>
    </message>
    <message>
        <source>Saubhagya</source>
        <translation>सौभाग्य</translation>
    </message>
    <message>
        <source>Shobhana</source>
        <translation>शोभन</translation>
    </message>
    <message>
        <source>Atiganda</source>
        <translation>अतिगण्ड</translation>
    </message>
    <message>
        <source>Sukarma</source>
        <translation>सुकर्मा</translation>
    </message>
    <message>
        <source>Dhriti</source>
        <translation>धृति</translation>
    </message>
    <message>
        <source>Shula</source>
        <translation>शूल</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>गण्ड</translation>
    </message>
    <message>
        <source>Vriddhi</source>
        <translation>वृद्धि</translation>
    </message>
    <message>
        <source>Dhruva</source>
        <translation>ध्रुव</translation>
    </message>
    <message>
        <source>Vyaghata</source>
        <translation>व्याघात</translation>
    </message>
    <message>
        <source>Harshana</source>
        <translation>हर्षण</translation>
    </message>
    <message>
        <source>Vajra</source>
        <translation>वज्र</translation>
    </message>
    <message>
        <source>Siddhi</source>
        <translation>सिद्धि</translation>
    </message>
    <message>
        <source>Vyatipata</source>
        <translation>व्यतीपात</translation>
    </message>
    <message>
        <source>Variyan</source>
        <translation>वरीयान</translation>
    </message>
    <message>
        <source>Parigha</source>
        <translation>परिघ</translation>
    </message>
    <message>
        <source>Shiva</source>
        <translation>शिव</translation>
    </message>
    <message>
        <source>Siddha</source>
        <translation>सिद्ध</translation>
    </message>
    <message>
        <source>Sadhya</source>
        <translation>साध्य</translation>
    </message>
    <message>
        <source>Shubha</source>
        <translation>शुभ</translation>
    </message>
    <message>
        <source>Shukla</source>
        <translation>शुक्ल</translation>
    </message>
    <message>
        <source>Brahma</source>
        <translation>ब्रह्म</translation>
    </message>
    <message>
        <source>Indra</source>
        <translation>इन्द्र</translation>
    </message>
    <message>
        <source>Vaidhriti</source>
        <translation>वैधृति</translation>
    </message>
</context>
<context>
    <name>ZoneAtPlace</name>
    <message>
        <source>standard time</source>
        <translation>मानक समय</translation>
    </message>
    <message>
        <source>daylight saving time</source>
        <translation>ग्रीष्मकालीन समय</translation>
    </message>
    <message>
        <source>war time</source>
        <translation>युद्धकालीन समय</translation>
    </message>
    <message>
        <source>double summer time</source>
        <translation>दोहरा ग्रीष्मकालीन समय</translation>
    </message>
    <message>
        <source>local mean time</source>
        <translation>स्थानीय माध्य समय</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 (%2 पर)</translation>
    </message>
    <message>
        <source>Zone from atlas: %1, </source>
        <translation>एटलस से समय क्षेत्र: %1, </translation>
    </message>
    <message>
        <source>not a time zone this computer knows</source>
        <translation>यह समय क्षेत्र इस कंप्यूटर को ज्ञात नहीं</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 को %1</translation>
    </message>
    <message>
        <source>%1 on %2 was skipped when clocks went forward; taken as %3, the time before the change</source>
        <translation>%2 को %1 का समय घड़ियाँ आगे होने से छूट गया; इसे %3 माना गया, यानी बदलाव से पहले का समय</translation>
    </message>
    <message>
        <source>%1 on %2 came twice when clocks went back; taken as the first, %3, not %4</source>
        <translation>%2 को %1 का समय घड़ियाँ पीछे होने से दो बार आया; पहला माना गया, %3, न कि %4</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>frmFarewell</name>
    <message>
        <source>Download Corvane Softwares</source>
        <translation>Corvane Softwares डाउनलोड करें</translation>
    </message>
    <message>
        <source>Click Here To Visit Corvane Softwares</source>
        <translation>Corvane Softwares की वेबसाइट के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Yes, take me to the community web site now</source>
        <translation>हाँ, मुझे अभी सामुदायिक वेबसाइट पर ले चलें</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>मित्र को बताएँ</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>अभी मित्र को बताएँ (&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>If you enjoyed your reading, the makers of Tarovel Rorud Uvovaravi have more for you. Corvane Softwares offers free and low-cost programs across the whole field: Vedic and Western astrology charts and compatibility, psychic and intuition tests, tarot spreads with card meanings, numerology of names and birth dates, and guides to the occult traditions of the world. Each one is written with the same care for tradition and for the person reading it. Download them, share them with friends and family, and come back often: new programs and new editions appear every season.</source>
        <translation>अगर आपको अपना फलादेश अच्छा लगा, तो Tarovel Rorud Uvovaravi के निर्माताओं के पास आपके लिए और भी बहुत कुछ है। Corvane Softwares इस पूरे क्षेत्र में निःशुल्क और कम दाम के प्रोग्राम देता है: वैदिक और पाश्चात्य ज्योतिष की कुंडलियाँ और मिलान, अंतर्ज्ञान और छठी इंद्रिय की परीक्षाएँ, पत्तों के अर्थ के साथ टैरो, नाम और जन्म दिनांक का अंकशास्त्र, और दुनिया की गूढ़ परंपराओं के मार्गदर्शक। हर प्रोग्राम परंपरा और उसे पढ़ने वाले व्यक्ति, दोनों का उतना ही ध्यान रखकर लिखा गया है। इन्हें डाउनलोड करें, मित्रों और परिवार के साथ बाँटें, और बार-बार आएँ: हर मौसम में नए प्रोग्राम और नए संस्करण आते हैं।</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ईमेल पते में स्पेस नहीं हो सकता</translation>
    </message>
    <message>
        <source>Tarovel Rorud Uvovaravi stays free because people like you visit our community web site. Drop by regularly, read the new articles and tell us what you think of them.</source>
        <translation>Tarovel Rorud Uvovaravi इसलिए निःशुल्क है क्योंकि आप जैसे लोग हमारी सामुदायिक वेबसाइट पर आते हैं। नियमित रूप से आते रहें, नए लेख पढ़ें और हमें बताएँ कि वे आपको कैसे लगे।</translation>
    </message>
    <message>
        <source>Every visit to our community web site keeps this software alive and free. Please come back often: a few minutes of your time each week is all the support we ask.</source>
        <translation>हमारी सामुदायिक वेबसाइट पर आपका हर आगमन इस सॉफ़्टवेयर को जीवित और निःशुल्क रखता है। कृपया बार-बार आएँ: हर सप्ताह आपके कुछ मिनट, बस इतना ही सहयोग हम माँगते हैं।</translation>
    </message>
    <message>
        <source>We built this reading for you at no charge. If it helped, support it the simple way: visit our community web site regularly and bring a friend along now and then.</source>
        <translation>हमने यह फलादेश आपके लिए निःशुल्क बनाया है। अगर इससे मदद मिली, तो सरल तरीके से साथ दें: हमारी सामुदायिक वेबसाइट पर नियमित रूप से आएँ और कभी-कभी किसी मित्र को भी साथ लाएँ।</translation>
    </message>
    <message>
        <source>Our community web site is where this software grows. Regular visits from readers like you pay for new features and keep every reading free, so please stop by often.</source>
        <translation>हमारी सामुदायिक वेबसाइट पर ही यह सॉफ़्टवेयर बढ़ता है। आप जैसे पाठकों के नियमित आगमन से नई सुविधाओं का खर्च निकलता है और हर फलादेश निःशुल्क रहता है, इसलिए कृपया अक्सर आएँ।</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया अलग-अलग ईमेल पते दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया सही ईमेल पता दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया अपना नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>कृपया अपना ईमेल दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>कृपया अपना संदेश दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया अपने मित्र का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>कृपया अपने मित्र का ईमेल दर्ज करें</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>मित्र का नाम</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>मित्र का ईमेल पता</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>गणना करें (&amp;C)</translation>
    </message>
    <message>
        <source>Tarovel Rorud Uvovaravi</source>
        <translation>Tarovel Rorud Uvovaravi</translation>
    </message>
    <message>
        <source>Birth Details</source>
        <translation>जन्म विवरण</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>जन्म का माह</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>जन्म का दिन</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>जन्म का वर्ष</translation>
    </message>
    <message>
        <source>Hour of birth</source>
        <translation>जन्म का घंटा</translation>
    </message>
    <message>
        <source>Minute of birth</source>
        <translation>जन्म का मिनट</translation>
    </message>
    <message>
        <source>Second of birth</source>
        <translation>जन्म का सेकंड</translation>
    </message>
    <message>
        <source>HH:MM:SS</source>
        <translation>घं:मि:से</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>जन्म दिनांक</translation>
    </message>
    <message>
        <source>Time of Birth</source>
        <translation>जन्म समय</translation>
    </message>
    <message>
        <source>Place of Birth</source>
        <translation>जन्म स्थान</translation>
    </message>
    <message>
        <source>City</source>
        <translation>शहर</translation>
    </message>
    <message>
        <source>State</source>
        <translation>राज्य</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>देश</translation>
    </message>
    <message>
        <source>Click Here To Find Latitude &amp;&amp; Longitude</source>
        <translation>अक्षांश और देशांतर खोजने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>अंश</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>of arc</comment>
        <translation>कला</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>अक्षांश</translation>
    </message>
    <message>
        <source>North</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>South</source>
        <translation>दक्षिण</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>देशांतर</translation>
    </message>
    <message>
        <source>East</source>
        <translation>पूर्व</translation>
    </message>
    <message>
        <source>West</source>
        <translation>पश्चिम</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <source>Time zone hours</source>
        <translation>समय क्षेत्र के घंटे</translation>
    </message>
    <message>
        <source>Time zone minutes</source>
        <translation>समय क्षेत्र के मिनट</translation>
    </message>
    <message>
        <source>TZ Help</source>
        <translation>समय क्षेत्र सहायता</translation>
    </message>
    <message>
        <source>Pick your time zone from a list</source>
        <translation>सूची से अपना समय क्षेत्र चुनें</translation>
    </message>
    <message>
        <source>Time zone help</source>
        <translation>समय क्षेत्र सहायता</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>ग्रीष्मकालीन समय</translation>
    </message>
    <message>
        <source>Daylight saving time was in force</source>
        <translation>उस समय ग्रीष्मकालीन समय लागू था</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>ग्रीष्मकालीन समय</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>घंटा</translation>
    </message>
    <message>
        <source>Find My Rorud Uvovaravi</source>
        <translation>मेरा वैदिक लग्न जानें</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>पहले सहेजा गया फलादेश खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>Co-brand this software: put your own web site&apos;s name and link on it and give it to your visitors. Click here to learn more about co-branding.</source>
        <translation>इस सॉफ़्टवेयर को को-ब्रांड करें: इस पर अपनी वेबसाइट का नाम और लिंक लगाएँ और इसे अपने आगंतुकों को दें। को-ब्रांडिंग के बारे में और जानने के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 अंश</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>of arc</comment>
        <translation>%1 कला</translation>
    </message>
    <message>
        <source>Please Enter City</source>
        <translation>कृपया शहर दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter State</source>
        <translation>कृपया राज्य दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Country</source>
        <translation>कृपया देश दर्ज करें</translation>
    </message>
    <message>
        <source>East of Greenwich a zone runs ahead of universal time (UT), West of it behind; a minus before the hours puts it ahead wherever the place is.</source>
        <translation>ग्रीनविच से पूर्व में समय क्षेत्र सार्वत्रिक समय से आगे चलता है, पश्चिम में पीछे; घंटों से पहले ऋण चिह्न (-) हो तो स्थान कहीं भी हो, वह आगे चलता है।</translation>
    </message>
    <message>
        <source>universal time (UT)</source>
        <translation>सार्वत्रिक समय</translation>
    </message>
    <message>
        <source>ahead of UT, east</source>
        <translation>सार्वत्रिक समय से आगे, पूर्व</translation>
    </message>
    <message>
        <source>ahead of UT, by the minus</source>
        <translation>सार्वत्रिक समय से आगे, ऋण चिह्न से</translation>
    </message>
    <message>
        <source>behind UT, west</source>
        <translation>सार्वत्रिक समय से पीछे, पश्चिम</translation>
    </message>
</context>
<context>
    <name>frmResult</name>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>पीछे (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>Sign picture</source>
        <translation>राशि का चित्र</translation>
    </message>
    <message>
        <source>Vedic Name</source>
        <translation>वैदिक नाम</translation>
    </message>
    <message>
        <source>Birth details</source>
        <translation>जन्म विवरण</translation>
    </message>
    <message>
        <source>Ascendant %1</source>
        <translation>लग्न %1</translation>
    </message>
    <message>
        <source>Moon and Periods</source>
        <translation>चंद्र और दशाएँ</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>कुंडली</translation>
    </message>
    <message>
        <source>Birth Time</source>
        <translation>जन्म समय</translation>
    </message>
    <message>
        <source>About Software</source>
        <translation>सॉफ़्टवेयर के बारे में</translation>
    </message>
    <message>
        <source>Rulling Planet</source>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>This signifies the planet that exercises a powerful energy on the sign.</source>
        <translation>यह वह ग्रह है जिसकी ऊर्जा इस राशि पर सबसे प्रबल रहती है।</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>अंग्रेज़ी नाम</translation>
    </message>
    <message>
        <source>This signifies the English name for the Vedic moon sign.</source>
        <translation>यह वैदिक राशि का अंग्रेज़ी नाम है।</translation>
    </message>
    <message>
        <source>Inborn Nature</source>
        <translation>जन्मजात प्रकृति</translation>
    </message>
    <message>
        <source>This describes the human characteristics of this sign.</source>
        <translation>यह इस राशि के मानवीय गुण बताता है।</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>प्रतीक</translation>
    </message>
    <message>
        <source>This signifies the picture associated with the moon sign.</source>
        <translation>यह इस राशि से जुड़ा चित्र है।</translation>
    </message>
    <message>
        <source>Sign Color</source>
        <translation>राशि का रंग</translation>
    </message>
    <message>
        <source>This signifies the color associated with the sign.</source>
        <translation>यह इस राशि से जुड़ा रंग है।</translation>
    </message>
    <message>
        <source>Type Of Sign</source>
        <translation>राशि का प्रकार</translation>
    </message>
    <message>
        <source>This signifies the attitude of the people under this sign.</source>
        <translation>यह इस राशि के लोगों का रुख बताता है।</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>लिंग</translation>
    </message>
    <message>
        <source>The male rashis are more dynamic in nature while the female rashis are passive by nature.</source>
        <translation>पुरुष राशियाँ स्वभाव से अधिक सक्रिय होती हैं, जबकि स्त्री राशियाँ स्वभाव से शांत और ग्रहणशील।</translation>
    </message>
    <message>
        <source>Barren / Fruitful</source>
        <translation>बंध्या / फलदायी</translation>
    </message>
    <message>
        <source>This classifies the signs on basis of fertility.</source>
        <translation>यह राशियों को उर्वरता के आधार पर बाँटता है।</translation>
    </message>
    <message>
        <source>Sign Caste</source>
        <translation>राशि का वर्ण</translation>
    </message>
    <message>
        <source>This classifies the sign based on caste into Brahmana (the seeker and teacher of knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) and the Sudras (the workers).</source>
        <translation>यह राशि को वर्ण के आधार पर बाँटता है: ब्राह्मण (ज्ञान के साधक और शिक्षक), क्षत्रिय (योद्धा, शासक), वैश्य (उद्यमी, धन के निर्माता) और शूद्र (श्रमिक)।</translation>
    </message>
    <message>
        <source>Sign Position</source>
        <translation>राशि की स्थिति</translation>
    </message>
    <message>
        <source>This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha (Inside).</source>
        <translation>यह राशि को स्थिति के आधार पर बाँटता है: द्वार (प्रवेश), बाह्य (बाहर), गर्भ (भीतर)।</translation>
    </message>
    <message>
        <source>Constituent Character</source>
        <translation>घटक प्रकृति</translation>
    </message>
    <message>
        <source>This classifies the sign based on constituent making into Dhatu (Mineral), Moola (Vegetable) and Jeeva (Animal).</source>
        <translation>यह राशि को उसके घटक के आधार पर बाँटता है: धातु (खनिज), मूल (वनस्पति) और जीव (प्राणी)।</translation>
    </message>
    <message>
        <source>Part Of The Body</source>
        <translation>शरीर का अंग</translation>
    </message>
    <message>
        <source>This shows the parts of the bodies that the different signs represent.</source>
        <translation>यह बताता है कि कौन-सी राशि शरीर के किस अंग का प्रतिनिधित्व करती है।</translation>
    </message>
    <message>
        <source>Physique</source>
        <translation>कद-काठी</translation>
    </message>
    <message>
        <source>This signifies the general stature of people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों की सामान्य कद-काठी है।</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>This signifies the physical appearance of people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों का रूप-रंग है।</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>स्वभाव</translation>
    </message>
    <message>
        <source>This signifies the human nature of people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों का स्वभाव है।</translation>
    </message>
    <message>
        <source>Career And Finance</source>
        <translation>कार्यक्षेत्र और धन</translation>
    </message>
    <message>
        <source>This shows their career interests and financial habits.</source>
        <translation>यह उनके कार्यक्षेत्र की रुचियाँ और धन से जुड़ी आदतें बताता है।</translation>
    </message>
    <message>
        <source>Love And Domestic Life</source>
        <translation>प्रेम और गृहस्थ जीवन</translation>
    </message>
    <message>
        <source>This signifies born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों का प्रेम और गृहस्थ जीवन है।</translation>
    </message>
    <message>
        <source>Compatible With</source>
        <translation>अनुकूल राशियाँ</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are compatible with this sign.</source>
        <translation>ये वे राशियाँ हैं जो इस राशि के अनुकूल हैं।</translation>
    </message>
    <message>
        <source>Not Compatible With</source>
        <translation>प्रतिकूल राशियाँ</translation>
    </message>
    <message>
        <source>This signifies the other rashis/ moon signs that are not compatible with this sign.</source>
        <translation>ये वे राशियाँ हैं जो इस राशि के प्रतिकूल हैं।</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>स्वास्थ्य</translation>
    </message>
    <message>
        <source>This signifies the health issues of people born under this rashi.</source>
        <translation>यह इस राशि में जन्मे लोगों की स्वास्थ्य संबंधी समस्याएँ बताता है।</translation>
    </message>
    <message>
        <source>Lucky Days</source>
        <translation>शुभ दिन</translation>
    </message>
    <message>
        <source>This signifies the lucky days for people born under this sign.</source>
        <translation>ये इस राशि में जन्मे लोगों के शुभ दिन हैं।</translation>
    </message>
    <message>
        <source>Lucky Numbers</source>
        <translation>शुभ अंक</translation>
    </message>
    <message>
        <source>This signifies the lucky numbers for people born under this sign.</source>
        <translation>ये इस राशि में जन्मे लोगों के शुभ अंक हैं।</translation>
    </message>
    <message>
        <source>Best Direction</source>
        <translation>शुभ दिशा</translation>
    </message>
    <message>
        <source>This signifies the lucky directions for people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों की शुभ दिशा है।</translation>
    </message>
    <message>
        <source>Lucky Colors</source>
        <translation>शुभ रंग</translation>
    </message>
    <message>
        <source>This signifies the lucky colors for people born under this sign.</source>
        <translation>ये इस राशि में जन्मे लोगों के शुभ रंग हैं।</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>शुभ रत्न</translation>
    </message>
    <message>
        <source>This signifies the lucky gemstones for people born under this sign.</source>
        <translation>यह इस राशि में जन्मे लोगों का शुभ रत्न है।</translation>
    </message>
    <message>
        <source>Best Period Of Activity</source>
        <translation>सक्रियता का श्रेष्ठ समय</translation>
    </message>
    <message>
        <source>This shows the best period of the day when people of this sign are more active.</source>
        <translation>यह दिन का वह समय है जब इस राशि के लोग सबसे अधिक सक्रिय रहते हैं।</translation>
    </message>
    <message>
        <source>Sign Characteristics</source>
        <translation>राशि की विशेषताएँ</translation>
    </message>
    <message>
        <source>Physique And Looks</source>
        <translation>कद-काठी और रूप-रंग</translation>
    </message>
    <message>
        <source>Human Nature</source>
        <translation>स्वभाव</translation>
    </message>
    <message>
        <source>Career and Finance</source>
        <translation>कार्यक्षेत्र और धन</translation>
    </message>
    <message>
        <source>Love And Compatibility</source>
        <translation>प्रेम और अनुकूलता</translation>
    </message>
    <message>
        <source>Lucky for.... Rashi</source>
        <translation>राशि के लिए शुभ</translation>
    </message>
    <message>
        <source>Lucky Days for %1</source>
        <translation>%1 के लिए शुभ दिन</translation>
    </message>
    <message>
        <source>Lucky Numbers for %1</source>
        <translation>%1 के लिए शुभ अंक</translation>
    </message>
    <message>
        <source>Best Direction for %1</source>
        <translation>%1 के लिए शुभ दिशा</translation>
    </message>
    <message>
        <source>Lucky Colors for %1</source>
        <translation>%1 के लिए शुभ रंग</translation>
    </message>
    <message>
        <source>Lucky Gemstone for %1</source>
        <translation>%1 के लिए शुभ रत्न</translation>
    </message>
    <message>
        <source>Best Period Of Activity for %1</source>
        <translation>%1 के लिए सक्रियता का श्रेष्ठ समय</translation>
    </message>
    <message>
        <source>Join our online discussion board and talk about your reading</source>
        <translation>हमारे ऑनलाइन चर्चा मंच से जुड़ें और अपने फलादेश पर बात करें</translation>
    </message>
    <message>
        <source>Co-brand this software with your own web site&apos;s name and link and give it to your visitors. Click here: the help tells you how.</source>
        <translation>इस सॉफ़्टवेयर को अपनी वेबसाइट के नाम और लिंक के साथ को-ब्रांड करें और इसे अपने आगंतुकों को दें। यहाँ क्लिक करें: सहायता में तरीका बताया गया है।</translation>
    </message>
    <message>
        <source>Lucky for %1</source>
        <translation>%1 के लिए शुभ</translation>
    </message>
    <message>
        <source>Panchanga</source>
        <translation>पंचांग</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>गोचर</translation>
    </message>
    <message>
        <source>&amp;Edit Birth</source>
        <translation>जन्म विवरण बदलें (&amp;E)</translation>
    </message>
    <message>
        <source>Open the form with this birth filled in, to correct it</source>
        <translation>यह जन्म विवरण भरे हुए फ़ॉर्म को खोलें, ताकि उसे सुधारा जा सके</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Report</source>
        <translation>रिपोर्ट</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>प्रिंट करें (&amp;P)</translation>
    </message>
    <message>
        <source>Prints on the default printer; Shift-click to choose the printer and see a preview</source>
        <translation>डिफ़ॉल्ट प्रिंटर पर प्रिंट करता है; प्रिंटर चुनने और पूर्वावलोकन देखने के लिए Shift दबाकर क्लिक करें</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>प्रिंट पूर्वावलोकन (&amp;V)...</translation>
    </message>
    <message>
        <source>E&amp;xport to PDF...</source>
        <translation>PDF में निर्यात करें (&amp;X)...</translation>
    </message>
    <message>
        <source>Rasi (D1)</source>
        <translation>लग्न कुंडली (D1)</translation>
    </message>
    <message>
        <source>Navamsa (D9)</source>
        <translation>नवांश (D9)</translation>
    </message>
    <message>
        <source>Export the Report to PDF</source>
        <translation>रिपोर्ट को PDF में निर्यात करें</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>The Most Popular Online Corvane Discussion Board</source>
        <translation>सबसे लोकप्रिय ऑनलाइन Corvane चर्चा मंच</translation>
    </message>
    <message>
        <source>Visit our web site now for more free readings, tips and updates</source>
        <translation>और निःशुल्क फलादेश, सुझाव और अपडेट के लिए अभी हमारी वेबसाइट पर आएँ</translation>
    </message>
    <message>
        <source>Save Your Rorud Uvovaravi Details</source>
        <translation>अपने वैदिक लग्न का विवरण सहेजें</translation>
    </message>
    <message>
        <source>Rich Text Format (*.ved)</source>
        <translation>सहेजा गया फलादेश (*.ved)</translation>
    </message>
    <message>
        <source>The name cannot be saved exactly as written. Opened again, this reading will show it as &quot;%1&quot;.</source>
        <translation>नाम ठीक वैसा नहीं सहेजा जा सकता जैसा लिखा गया है। दोबारा खोलने पर यह फलादेश नाम को &quot;%1&quot; दिखाएगा।</translation>
    </message>
    <message>
        <source>The reading could not be saved as &quot;%1&quot;: %2.</source>
        <translation>फलादेश ‘%1’ के रूप में सहेजा नहीं जा सका: %2।</translation>
    </message>
</context>
<context>
    <name>frmTimeZone</name>
    <message>
        <source>Double-click your time zone to fill in the zone boxes.</source>
        <translation>समय क्षेत्र के खाने भरने के लिए अपने समय क्षेत्र पर डबल-क्लिक करें।</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>बंद करें (&amp;Q)</translation>
    </message>
    <message>
        <source>Alaska/Hawaii Daylight Time,AHDT,-9.0</source>
        <translation>अलास्का/हवाई ग्रीष्मकालीन समय,AHDT,-9:00</translation>
    </message>
    <message>
        <source>Alaska/Hawaii Standard Time,AHST,-10.0</source>
        <translation>अलास्का/हवाई मानक समय,AHST,-10:00</translation>
    </message>
    <message>
        <source>Alaska/Hawaii War Time,AHWT,-9.0</source>
        <translation>अलास्का/हवाई युद्धकालीन समय,AHWT,-9:00</translation>
    </message>
    <message>
        <source>Atlantic Standard Time,AST,-4.0</source>
        <translation>अटलांटिक मानक समय,AST,-4:00</translation>
    </message>
    <message>
        <source>Atlantic War Time,AWT,-3.0</source>
        <translation>अटलांटिक युद्धकालीन समय,AWT,-3:00</translation>
    </message>
    <message>
        <source>Australian Central Daylight Time,ACDT,+10.5</source>
        <translation>ऑस्ट्रेलियाई मध्य ग्रीष्मकालीन समय,ACDT,+10:30</translation>
    </message>
    <message>
        <source>Australian Central Standard Time,ACST,+9.5</source>
        <translation>ऑस्ट्रेलियाई मध्य मानक समय,ACST,+9:30</translation>
    </message>
    <message>
        <source>Australian Eastern Daylight Time,AEDT,+11.0</source>
        <translation>ऑस्ट्रेलियाई पूर्वी ग्रीष्मकालीन समय,AEDT,+11:00</translation>
    </message>
    <message>
        <source>Australian Eastern Standard Time,AEST,+10.0</source>
        <translation>ऑस्ट्रेलियाई पूर्वी मानक समय,AEST,+10:00</translation>
    </message>
    <message>
        <source>Australian Western Daylight Time,AWDT,+9.0</source>
        <translation>ऑस्ट्रेलियाई पश्चिमी ग्रीष्मकालीन समय,AWDT,+9:00</translation>
    </message>
    <message>
        <source>Australian Western Standard Time,AWST,+8.0</source>
        <translation>ऑस्ट्रेलियाई पश्चिमी मानक समय,AWST,+8:00</translation>
    </message>
    <message>
        <source>Azores Time, AT, -2.0</source>
        <translation>अज़ोरेस समय, AT, -2:00</translation>
    </message>
    <message>
        <source>Baghdad Time, BAT, +3.0</source>
        <translation>बगदाद समय, BAT, +3:00</translation>
    </message>
    <message>
        <source>Bering Standard Time,BET,-11.0</source>
        <translation>बेरिंग मानक समय,BET,-11:00</translation>
    </message>
    <message>
        <source>Brazil Zone 2,BZT2,-3.0</source>
        <translation>ब्राज़ील क्षेत्र 2,BZT2,-3:00</translation>
    </message>
    <message>
        <source>British Double Summer Time,BDST,+2.0</source>
        <translation>ब्रिटिश दोहरा ग्रीष्मकालीन समय,BDST,+2:00</translation>
    </message>
    <message>
        <source>British Summer Time,BST,+1.0</source>
        <translation>ब्रिटिश ग्रीष्मकालीन समय,BST,+1:00</translation>
    </message>
    <message>
        <source>British War Time,BWT,+2.0</source>
        <translation>ब्रिटिश युद्धकालीन समय,BWT,+2:00</translation>
    </message>
    <message>
        <source>Central Daylight Time,CDT,-5.0</source>
        <translation>अमेरिकी मध्य ग्रीष्मकालीन समय,CDT,-5:00</translation>
    </message>
    <message>
        <source>Central European Daylight,CED,+2.0</source>
        <translation>मध्य यूरोपीय ग्रीष्मकालीन समय,CED,+2:00</translation>
    </message>
    <message>
        <source>Central European Time,CET,+1.0</source>
        <translation>मध्य यूरोपीय समय,CET,+1:00</translation>
    </message>
    <message>
        <source>Central Standard Time,CST,-6.0</source>
        <translation>अमेरिकी मध्य मानक समय,CST,-6:00</translation>
    </message>
    <message>
        <source>Central War Time,CWT,-5.0</source>
        <translation>अमेरिकी मध्य युद्धकालीन समय,CWT,-5:00</translation>
    </message>
    <message>
        <source>China Coast Time,CCT,+8.0</source>
        <translation>चीन तटीय समय,CCT,+8:00</translation>
    </message>
    <message>
        <source>Eastern Daylight Time,EDT,-4.0</source>
        <translation>अमेरिकी पूर्वी ग्रीष्मकालीन समय,EDT,-4:00</translation>
    </message>
    <message>
        <source>Eastern European Daylight Time,EED,+3.0</source>
        <translation>पूर्वी यूरोपीय ग्रीष्मकालीन समय,EED,+3:00</translation>
    </message>
    <message>
        <source>Eastern European Time,EET,+2.0</source>
        <translation>पूर्वी यूरोपीय समय,EET,+2:00</translation>
    </message>
    <message>
        <source>Eastern Standard Time,EST,-5.0</source>
        <translation>अमेरिकी पूर्वी मानक समय,EST,-5:00</translation>
    </message>
    <message>
        <source>Eastern War Time,EWT,-4.0</source>
        <translation>अमेरिकी पूर्वी युद्धकालीन समय,EWT,-4:00</translation>
    </message>
    <message>
        <source>Greenwich Mean Time,GMT,0.0</source>
        <translation>ग्रीनविच माध्य समय,GMT,0:00</translation>
    </message>
    <message>
        <source>Guam Standard Time,GST,+10.0</source>
        <translation>गुआम मानक समय,GST,+10:00</translation>
    </message>
    <message>
        <source>Hawaiian Daylight Time,HDT,-9.5</source>
        <translation>हवाई ग्रीष्मकालीन समय,HDT,-9:30</translation>
    </message>
    <message>
        <source>Hawaiian Standard Time,HST,-10.5</source>
        <translation>हवाई मानक समय,HST,-10:30</translation>
    </message>
    <message>
        <source>Hawaiian War Time,HWT,-9.5</source>
        <translation>हवाई युद्धकालीन समय,HWT,-9:30</translation>
    </message>
    <message>
        <source>Indian Time, IST, +5.3</source>
        <translation>भारतीय मानक समय, IST, +5:30</translation>
    </message>
    <message>
        <source>Int&apos;l Date Line East,IDLE,+12.0</source>
        <translation>अंतरराष्ट्रीय तिथि रेखा पूर्व,IDLE,+12:00</translation>
    </message>
    <message>
        <source>Int&apos;l Date Line West,IDLW,-12.0</source>
        <translation>अंतरराष्ट्रीय तिथि रेखा पश्चिम,IDLW,-12:00</translation>
    </message>
    <message>
        <source>Iran Time, IT, +3.5</source>
        <translation>ईरान समय, IT, +3:30</translation>
    </message>
    <message>
        <source>Japan Standard Time,JST,+9.0</source>
        <translation>जापान मानक समय,JST,+9:00</translation>
    </message>
    <message>
        <source>Java Time, JT, +7.5</source>
        <translation>जावा समय, JT, +7:30</translation>
    </message>
    <message>
        <source>Middle European Daylight Time,MED,+2.0</source>
        <translation>मध्य यूरोपीय ग्रीष्मकालीन समय,MED,+2:00</translation>
    </message>
    <message>
        <source>Middle European Time,MET,+1.0</source>
        <translation>मध्य यूरोपीय समय,MET,+1:00</translation>
    </message>
    <message>
        <source>Moluccas Time, MT, +8.5</source>
        <translation>मोलुक्का समय, MT, +8:30</translation>
    </message>
    <message>
        <source>Mountain Daylight Time,MDT,-6.0</source>
        <translation>अमेरिकी पर्वतीय ग्रीष्मकालीन समय,MDT,-6:00</translation>
    </message>
    <message>
        <source>Mountain Standard Time,MST,-7.0</source>
        <translation>अमेरिकी पर्वतीय मानक समय,MST,-7:00</translation>
    </message>
    <message>
        <source>Mountain War Time,MWT,-6.0</source>
        <translation>अमेरिकी पर्वतीय युद्धकालीन समय,MWT,-6:00</translation>
    </message>
    <message>
        <source>New Zealand Std Summer Time,NZST,+13.0</source>
        <translation>न्यूज़ीलैंड मानक ग्रीष्मकालीन समय,NZST,+13:00</translation>
    </message>
    <message>
        <source>New Zealand Std Time,NZT,+12.0</source>
        <translation>न्यूज़ीलैंड मानक समय,NZT,+12:00</translation>
    </message>
    <message>
        <source>New Zealand Summer Time,NZS,+12.5</source>
        <translation>न्यूज़ीलैंड ग्रीष्मकालीन समय,NZS,+12:30</translation>
    </message>
    <message>
        <source>New Zealand Time,NZ,+11.5</source>
        <translation>न्यूज़ीलैंड समय,NZ,+11:30</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time,NST,-3.5</source>
        <translation>न्यूफ़ाउंडलैंड मानक समय,NST,-3:30</translation>
    </message>
    <message>
        <source>Nome Time, NT, -11.0</source>
        <translation>नोम समय, NT, -11:00</translation>
    </message>
    <message>
        <source>North Sumatra Time,NST,+6.5</source>
        <translation>उत्तरी सुमात्रा समय,NST,+6:30</translation>
    </message>
    <message>
        <source>Pacific Daylight Time,PDT,-7.0</source>
        <translation>अमेरिकी प्रशांत ग्रीष्मकालीन समय,PDT,-7:00</translation>
    </message>
    <message>
        <source>Pacific Standard Time,PST,-8.0</source>
        <translation>अमेरिकी प्रशांत मानक समय,PST,-8:00</translation>
    </message>
    <message>
        <source>Pacific War Time,PWT,-7.0</source>
        <translation>अमेरिकी प्रशांत युद्धकालीन समय,PWT,-7:00</translation>
    </message>
    <message>
        <source>South Australia Daylight Time,SAD,+10.5</source>
        <translation>दक्षिण ऑस्ट्रेलिया ग्रीष्मकालीन समय,SAD,+10:30</translation>
    </message>
    <message>
        <source>South Australia Daylight Time,SDT,+10.5</source>
        <translation>दक्षिण ऑस्ट्रेलिया ग्रीष्मकालीन समय,SDT,+10:30</translation>
    </message>
    <message>
        <source>South Australia Standard Time,SAST,+9.5</source>
        <translation>दक्षिण ऑस्ट्रेलिया मानक समय,SAST,+9:30</translation>
    </message>
    <message>
        <source>South Australia Standard Time,SAT,+9.5</source>
        <translation>दक्षिण ऑस्ट्रेलिया मानक समय,SAT,+9:30</translation>
    </message>
    <message>
        <source>South Sumatra Time,SST,+7.0</source>
        <translation>दक्षिणी सुमात्रा समय,SST,+7:00</translation>
    </message>
    <message>
        <source>Universal Time, UT, 0.0</source>
        <translation>सार्वत्रिक समय, UT, 0:00</translation>
    </message>
    <message>
        <source>USSR Zone 10,UZ10,+11.0</source>
        <translation>सोवियत संघ क्षेत्र 10,UZ10,+11:00</translation>
    </message>
    <message>
        <source>USSR Zone 3,USZ3,+4.0</source>
        <translation>सोवियत संघ क्षेत्र 3,USZ3,+4:00</translation>
    </message>
    <message>
        <source>USSR Zone 4,USZ4,+5.0</source>
        <translation>सोवियत संघ क्षेत्र 4,USZ4,+5:00</translation>
    </message>
    <message>
        <source>USSR Zone 5,USZ5,+6.0</source>
        <translation>सोवियत संघ क्षेत्र 5,USZ5,+6:00</translation>
    </message>
    <message>
        <source>USSR Zone 6,USZ6,+7.0</source>
        <translation>सोवियत संघ क्षेत्र 6,USZ6,+7:00</translation>
    </message>
    <message>
        <source>West Africa Time,WAT,-1.0</source>
        <translation>पश्चिम अफ़्रीका समय,WAT,-1:00</translation>
    </message>
    <message>
        <source>Yukon Daylight Time,YDT,-8.0</source>
        <translation>युकॉन ग्रीष्मकालीन समय,YDT,-8:00</translation>
    </message>
    <message>
        <source>Yukon Standard Time,YST,-9.0</source>
        <translation>युकॉन मानक समय,YST,-9:00</translation>
    </message>
    <message>
        <source>Yukon War Time,YWT,-8.0</source>
        <translation>युकॉन युद्धकालीन समय,YWT,-8:00</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>हमारी वेबसाइट देखें (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>सॉफ़्टवेयर अपडेट जाँचें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सॉफ़्टवेयर के बारे में (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>दान करें (&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>ऑनलाइन पैसे कमाएँ (&amp;O)</translation>
    </message>
</context>
</TS>
