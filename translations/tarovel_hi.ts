<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>BirthTimePage</name>
    <message>
        <source>Birth time not worked out</source>
        <translation>जन्म समय का आकलन नहीं हुआ</translation>
    </message>
    <message>
        <source>The ascendant&apos;s window</source>
        <translation>लग्न की समय-सीमा</translation>
    </message>
    <message>
        <source>The Moon&apos;s windows</source>
        <translation>चंद्र की समय-सीमाएँ</translation>
    </message>
    <message>
        <source>Rising signs on %1</source>
        <translation>%1 को उदित होने वाली राशियाँ</translation>
    </message>
    <message>
        <source>Times are the birthplace&apos;s clock time in the zone entered; each sign rises from the first minute shown to the end of the last.</source>
        <translation>समय जन्म स्थान की घड़ी का समय है, दर्ज किए गए समय क्षेत्र में; हर राशि दिखाए गए पहले मिनट से आखिरी मिनट के अंत तक उदित रहती है।</translation>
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
        <translation>से</translation>
    </message>
    <message>
        <source>To</source>
        <translation>तक</translation>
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
    <name>ChartPage</name>
    <message>
        <source>Rasi (D1)</source>
        <translation>राशि (D1)</translation>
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
        <translation>विश्लेषणात्मक ग्रह-सारणी</translation>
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
        <source> chart</source>
        <translation> कुंडली</translation>
    </message>
</context>
<context>
    <name>CitySuggestions</name>
    <message>
        <source>Places</source>
        <translation>स्थान</translation>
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
        <translation>स्थानकेंद्रिक चंद्र</translation>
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
        <translation>से</translation>
    </message>
    <message>
        <source>To</source>
        <translation>तक</translation>
    </message>
    <message>
        <source>Age at start</source>
        <translation>आरंभ पर आयु</translation>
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
    <name>PromotionPanel</name>
    <message>
        <source>Offers</source>
        <translation>ऑफ़र</translation>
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
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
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
    <message>
        <source>Product picture</source>
        <translation>उत्पाद का चित्र</translation>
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
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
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
        <source> degrees</source>
        <translation> अंश</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> मिनट</translation>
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
        <translation>डेलाइट सेविंग</translation>
    </message>
    <message>
        <source>Daylight saving time was in force</source>
        <translation>उस समय डेलाइट सेविंग समय लागू था</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>डेलाइट सेविंग समय</translation>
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
        <translation>राशि (D1)</translation>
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
</context>
</TS>
